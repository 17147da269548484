#include "storage/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tuneloft {

namespace {

// Our temporaries: "<name>.tmp.XXXXXX" (mkstemp); earlier saves left "<name>.XXXXXX".
constexpr char kTempInfix[] = ".tmp.";

// Keeps errno too: the caller turns it into words the user understands.
void fail(QString *error, int *code, const QString &what)
{
    const int e = errno;
    *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(e));
    if (code)
        *code = e;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool makePrivateDirectory(const QString &dir, QString *error, int *code)
{
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    // Each missing level is made 0700 from the start; never a moment readable by others.
    QStringList missing;
    for (QString d = clean; !QFileInfo::exists(d); d = QFileInfo(d).path()) {
        missing.prepend(d);
        if (QFileInfo(d).path() == d)
            break;
    }
    for (const QString &d : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(d).constData(), S_IRWXU) != 0 && errno != EEXIST) {
            fail(error, code, QStringLiteral("cannot create ") + d);
            return false;
        }
    }
    // The umask may have taken bits away at mkdir; an older folder may have more.
    if (::chmod(QFile::encodeName(clean).constData(), S_IRWXU) != 0) {
        fail(error, code, QStringLiteral("cannot restrict ") + clean);
        return false;
    }
    return true;
}

bool writePrivateFileAtomically(const QString &path, const QByteArray &bytes, QString *error, int *code)
{
    QByteArray tmpl = QFile::encodeName(path) + kTempInfix + "XXXXXX";
    const int fd = ::mkstemp(tmpl.data()); // 0600 whatever the umask
    if (fd < 0) {
        fail(error, code, QStringLiteral("cannot create a temporary file for ") + path);
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok)
        fail(error, code, QStringLiteral("cannot write ") + path);
    if (::close(fd) != 0 && ok) {
        fail(error, code, QStringLiteral("cannot write ") + path);
        ok = false;
    }
    if (ok && ::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
        fail(error, code, QStringLiteral("cannot replace ") + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpl.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

int removeLeftoverTemporaries(const QString &dir, const QStringList &fileNames)
{
    int removed = 0;
    QDir d(dir);
    for (const QString &name : fileNames) {
        // The earlier names are six random letters and digits; a word or a date someone gave
        // a copy by hand ("store.json.backup", "store.json.251217") is left alone.
        const QRegularExpression leftover(QStringLiteral("^") + QRegularExpression::escape(name)
                                          + QStringLiteral("(\\.tmp\\.[A-Za-z0-9]{6}"
                                                           "|\\.(?![a-z]{6}$)(?![0-9]{6}$)[A-Za-z0-9]{6})$"));
        const QStringList candidates = d.entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        for (const QString &c : candidates) {
            if (leftover.match(c).hasMatch() && d.remove(c))
                ++removed;
        }
    }
    return removed;
}

} // namespace tuneloft
