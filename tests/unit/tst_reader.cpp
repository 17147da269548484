/*
 * Checks how server frames are decoded and then applied to the player state. The first tests hand
 * raw bytes to a FrameReader and look at the values, the refusals, and the reuse of strings and
 * lists kept from an earlier frame. The later ones push frames through a ServerMessageDispatcher
 * and watch the PlayerStateController it feeds, including large frames that are decoded in the
 * background. Each test runs in its own registry with storage in a temporary directory, and
 * cleanup() puts the former registry back.
 */
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/remote/PlayerStateController.h"
#include "models/VariantCompare.h"
#include "protocol/FrameReader.h"
#include "shell/Navigator.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "../common/DispatcherTargets.h"

using namespace tuneloft;

namespace {

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test
// object.
QStringList g_messages;

// Stands in for the message handler while numberErrorQuotesNothing() runs. It keeps the text and
// prints nothing.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages << msg;
}

// A frame of at least size bytes: key set to value, padded with an unknown member.
QByteArray framePast(qsizetype size, const QByteArray &key, const QByteArray &value)
{
    // The filler alone is size bytes long, so with key and value the frame is always over the
    // asked size and a threshold passed in is sure to be crossed.
    return "{\"" + key + "\":" + value + ",\"filler\":\"" + QByteArray(size, 'x') + "\"}";
}

} // namespace

class TestReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void values_data();
    void values();
    void refused_data();
    void refused();
    void reusedText_data();
    void reusedText();
    void reusedRecords_data();
    void reusedRecords();
    void largeFrameKeepsArrivalOrder();
    void closingWhileDecoding();
    void numberErrorQuotesNothing();

private:
    // The registry that was current before init(). It is only borrowed, and cleanup() makes it
    // current again.
    Registry *m_previous = nullptr;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared last and so destroyed first, before the registry and the directory it was wired
    // with.
    std::unique_ptr<ServerMessageDispatcher> m_dispatcher;
};

void TestReader::initTestCase()
{
    // Sends the standard locations to test directories, so the user's own settings and data are
    // not touched.
    QStandardPaths::setTestModeEnabled(true);
}

void TestReader::init()
{
    m_previous = &Registry::instance();
    m_registry = std::make_unique<Registry>();
    // The new registry becomes the current one before the store, the settings and the dispatcher
    // are created.
    Registry::setInstance(m_registry.get());
    m_dir = std::make_unique<QTemporaryDir>();
    auto *store = new StoreService(m_dir->path(), CredentialStore::Backend::File);
    m_registry->put(store);
    m_registry->put(new AppSettings(store));
    m_dispatcher = wiredDispatcher(*m_registry, m_dir->path(), [] {});
}

void TestReader::cleanup()
{
    // The dispatcher goes first because it was wired to this registry. The former registry is made
    // current before this one is destroyed, so instance() never refers to a dead object, and the
    // directory goes last because the store was given its path.
    m_dispatcher.reset();
    Registry::setInstance(m_previous);
    m_registry.reset();
    m_dir.reset();
}

// The member "v" of a one-member frame, as QML gets it.
void TestReader::values_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QVariant>("expected");

    // The way a number is written decides its type: 7 becomes an int, while 7.0 and 7e0 become
    // doubles.
    QTest::newRow("integer") << QByteArray(R"({"v":7})") << QVariant(7);
    QTest::newRow("real with fraction") << QByteArray(R"({"v":7.0})") << QVariant(7.0);
    QTest::newRow("real with exponent") << QByteArray(R"({"v":7e0})") << QVariant(7.0);
    QTest::newRow("minus zero is an integer") << QByteArray(R"({"v":-0})") << QVariant(0);
    // 4294967296 is 2 to the power of 32, too large for int, so the value widens to qint64. The
    // next row is the largest unsigned 64-bit number and needs quint64.
    QTest::newRow("past int") << QByteArray(R"({"v":4294967296})") << QVariant(qint64(4294967296));
    QTest::newRow("past qint64") << QByteArray(R"({"v":18446744073709551615})")
                                 << QVariant(quint64(18446744073709551615ULL));
    QTest::newRow("first of repeated keys") << QByteArray(R"({"v":1,"v":2})") << QVariant(1);
    QTest::newRow("first of repeated inner keys")
        << QByteArray(R"({"v":{"a":"x","a":"y"}})") << QVariant(QVariantMap{{"a", "x"}});
    // The escape spells the letter v, so the lookup has to compare decoded keys, not the raw bytes
    // of the frame.
    QTest::newRow("escaped key matches") << QByteArray(R"({"\u0076":true})") << QVariant(true);
    QTest::newRow("text with escapes") << QByteArray(R"({"v":"a\"\\\/\u00e9\ud83d\ude00"})")
                                       << QVariant(QStringLiteral("a\"\\/\u00e9\U0001F600"));
    // A JSON null arrives as a QVariant holding nullptr, which has a type of its own and is not an
    // invalid QVariant.
    QTest::newRow("null") << QByteArray(R"({"v":null})") << QVariant::fromValue(nullptr);
    QTest::newRow("nested list") << QByteArray(R"({"v":[[1,"a"],[]]})")
                                 << QVariant(QVariantList{QVariantList{1, "a"}, QVariantList{}});
}

void TestReader::values()
{
    QFETCH(QByteArray, frame);
    QFETCH(QVariant, expected);
    FrameReader reader;
    wire::Value root;
    QString error;
    QVERIFY2(reader.read(frame.constData(), size_t(frame.size()), size_t(frame.capacity()), &root, &error),
             qPrintable(error));
    const QVariant got = wire::toVariant(wire::member(root, "v"));
    // The type is compared separately because QVariant's own equality converts between numeric
    // types: an int 7 equals a double 7.0.
    QCOMPARE(got.metaType(), expected.metaType());
    QCOMPARE(got, expected);
}

// Refused whole, with a reason that quotes nothing of the frame ("s3cr3t" stands for a key).
void TestReader::refused_data()
{
    QTest::addColumn<QByteArray>("frame");

    // The outer object is one level and the 256 lists inside it make 257.
    QTest::newRow("257 levels") << QByteArray("{\"s3cr3t\":" + QByteArray(256, '[') + "0" + QByteArray(256, ']') + "}");
    // Each of the 256 braces turns into an object with the member "a". With the outer object that
    // makes 257 levels, which is why 257 closing braces follow.
    QTest::newRow("257 levels of objects")
        << QByteArray("{\"s3cr3t\":" + QByteArray(256, '{').replace("{", "{\"a\":") + "0" + QByteArray(257, '}'));
    // Thirty digits do not fit even quint64. The number is refused, not rounded to a double.
    QTest::newRow("integer past 64 bits") << QByteArray(R"({"s3cr3t":123456789012345678901234567890})");
    QTest::newRow("lone low surrogate") << QByteArray(R"({"s3cr3t":"\udc00"})");
    // These two bytes spell a slash, which fits in one byte; UTF-8 allows only the shortest form.
    // The next row encodes a UTF-16 surrogate, which UTF-8 forbids as well.
    QTest::newRow("overlong UTF-8") << QByteArray("{\"s3cr3t\":\"\xc0\xaf\"}");
    QTest::newRow("encoded surrogate") << QByteArray("{\"s3cr3t\":\"\xed\xa0\x80\"}");
    // The C++ escape puts a real tab byte in the text, while JSON wants control characters
    // escaped.
    QTest::newRow("control character in text") << QByteArray("{\"s3cr3t\":\"a\tb\"}");
    QTest::newRow("two documents") << QByteArray(R"({"s3cr3t":1}{})");
    // A list is valid JSON, but a frame must have an object at its root.
    QTest::newRow("list") << QByteArray(R"(["s3cr3t"])");
}

void TestReader::refused()
{
    QFETCH(QByteArray, frame);
    FrameReader reader;
    wire::Value root;
    QString error;
    QVERIFY(!reader.read(frame.constData(), size_t(frame.size()), size_t(frame.capacity()), &root, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.contains(QLatin1String("s3cr3t")), qPrintable(error));
    // The reader stays usable.
    const QByteArray good = R"({"v":1})";
    // The same reader, root and error string are used again, so nothing left from the refused
    // frame may spoil the next read.
    QVERIFY(reader.read(good.constData(), size_t(good.size()), size_t(good.size()), &root, &error));
}

// Unchanged texts share the kept string; anything else is a new one with the frame's text.
void TestReader::reusedText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("shared");

    QTest::newRow("same") << QByteArray(R"("Track 1")") << QStringLiteral("Track 1") << true;
    // There is no kept text to share here, and the check in reusedText() counts an empty one as
    // not shared.
    QTest::newRow("empty") << QByteArray(R"("")") << QString() << false;
    QTest::newRow("one letter differs") << QByteArray(R"("Track 2")") << QStringLiteral("Track 1") << false;
    QTest::newRow("kept is longer") << QByteArray(R"("Track")") << QStringLiteral("Track 1") << false;
    QTest::newRow("kept is shorter") << QByteArray(R"("Track 10")") << QStringLiteral("Track 1") << false;
    // The UTF-8 bytes of "café" read one by one as units spell "cafÃ©": not the same text.
    QTest::newRow("UTF-8 bytes as units") << QByteArray(R"("caf\u00e9")") << QStringLiteral("caf\u00c3\u00a9") << false;
    // The low byte of U+0161 is 0x61, the letter a. A comparison that cut the unit down to a byte
    // would wrongly find the texts equal.
    QTest::newRow("UTF-16 unit above ASCII") << QByteArray(R"("a")") << QStringLiteral("\u0161") << false;
}

void TestReader::reusedText()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, literal);
    QFETCH(bool, shared);
    const QString kept(literal.constData(), literal.size()); // on the heap, as a decoded one is
    const QByteArray frame = "{\"v\":" + value + "}";
    FrameReader reader;
    wire::Value root;
    QString error;
    QVERIFY(reader.read(frame.constData(), size_t(frame.size()), size_t(frame.size()), &root, &error));
    const wire::Value v = wire::member(root, "v");
    const QString got = wire::text(v, "v", kept);
    // The call without a kept string is the plain read, so reuse may change where the text is
    // stored but never what it says.
    QCOMPARE(got, wire::text(v, "v"));
    QCOMPARE(got.isSharedWith(kept) && !kept.isEmpty(), shared);
}

// Records read against the kept ones are exactly what a plain read gives, types included; the
// kept list itself comes back only when nothing changed.
void TestReader::reusedRecords_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArray>("next");
    QTest::addColumn<bool>("shared");

    // One page mixes integer, text, real, null and a nested list, so the unchanged row has to
    // match each kind before the kept list may come back.
    const QByteArray page = R"([[1,"Film","/v/1.mkv","QUJD",5400.5,null],[2,"Song",[1,"x"]]])";
    QTest::newRow("unchanged") << page << page << true;
    // 2.0 and 2 are equal as numbers, but handing back the kept list would give the caller a
    // double where the frame holds an integer.
    QTest::newRow("integer where a real was")
        << QByteArray(R"([[1,"a",2.0]])") << QByteArray(R"([[1,"a",2]])") << false;
    QTest::newRow("real where an integer was")
        << QByteArray(R"([[1,"a",2]])") << QByteArray(R"([[1,"a",2.0]])") << false;
    QTest::newRow("text where a number was") << QByteArray(R"([["1"]])") << QByteArray("[[1]]") << false;
    QTest::newRow("one thumbnail differs")
        << page << QByteArray(R"([[1,"Film","/v/1.mkv","QUJE",5400.5,null],[2,"Song",[1,"x"]]])") << false;
    QTest::newRow("nested list differs") << page
                                         << QByteArray(
                                                R"([[1,"Film","/v/1.mkv","QUJD",5400.5,null],[2,"Song",[1,"y"]]])")
                                         << false;
    QTest::newRow("one more") << page
                              << QByteArray(R"([[1,"Film","/v/1.mkv","QUJD",5400.5,null],[2,"Song",[1,"x"]],[3]])")
                              << false;
    QTest::newRow("one less") << page << QByteArray(R"([[1,"Film","/v/1.mkv","QUJD",5400.5,null]])") << false;
    QTest::newRow("map records") << QByteArray(R"([{"a":"x"}])") << QByteArray(R"([{"a":"x"}])") << true;
    QTest::newRow("text where a number was, in a map")
        << QByteArray(R"([{"a":1}])") << QByteArray(R"([{"a":"1"}])") << false;
    QTest::newRow("true where a text was") << QByteArray(R"([["true"]])") << QByteArray("[[true]]") << false;
    QTest::newRow("nothing kept") << QByteArray("[]") << page << false;
}

void TestReader::reusedRecords()
{
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, next);
    QFETCH(bool, shared);
    FrameReader reader;
    wire::Value root;
    QString error;
    const QByteArray keptFrame = "{\"v\":" + kept + "}";
    // The capacity passed is 0, below the frame's size, and reading must work all the same.
    QVERIFY(reader.read(keptFrame.constData(), size_t(keptFrame.size()), 0, &root, &error));
    // Turned into a list of its own before the reader and root are used for the second frame.
    const QVariantList keptList = wire::toVariantList(wire::list(wire::member(root, "v"), "v"));
    const QByteArray nextFrame = "{\"v\":" + next + "}";
    QVERIFY(reader.read(nextFrame.constData(), size_t(nextFrame.size()), 0, &root, &error));
    const wire::List list = wire::list(wire::member(root, "v"), "v");

    const QVariantList got = wire::toVariantList(list, keptList);
    QVERIFY(sameVariants(got, wire::toVariantList(list)));
    // Lists with the same data pointer share one block, so this tells the kept list from an equal
    // copy.
    QCOMPARE(got.constData() == keptList.constData() && !keptList.isEmpty(), shared);
}

// A large frame is decoded on the worker; a small one after it waits for it, and both are
// applied in the order they came.
void TestReader::largeFrameKeepsArrivalOrder()
{
    auto *data = m_registry->find<PlayerStateController>();
    QSignalSpy repeat(data, &PlayerStateController::repeatModeChanged);
    // Neighbouring values differ, starting from the default None, so each applied frame emits one
    // change and a skipped or swapped frame would show in the count.
    m_dispatcher->receive(QString::fromUtf8(framePast(kBackgroundDecodeBytes, "curepeat", "\"All\"")));
    m_dispatcher->receive(QByteArray(R"({"curepeat":"One","cumute":true})"));
    m_dispatcher->receive(QString::fromUtf8(framePast(2 * kBackgroundDecodeBytes, "curepeat", "\"None\"")));
    m_dispatcher->receive(QByteArray(R"({"curepeat":"All"})"));
    // Nothing has been applied yet. The small frames wait behind the large ones as well, so all
    // four are pending and the defaults still stand.
    QCOMPARE(data->repeatMode(), QStringLiteral("None"));
    QVERIFY(!data->muted());
    QCOMPARE(m_dispatcher->pending(), 4);

    // Runs the event loop until the waiting frames are done.
    QTRY_COMPARE(m_dispatcher->pending(), 0);
    QCOMPARE(data->repeatMode(), QStringLiteral("All"));
    QVERIFY(data->muted());
    QCOMPARE(repeat.size(), 4); // All, One, None, All: none skipped, none reordered

    // With nothing waiting, a small frame is applied at once.
    m_dispatcher->receive(QByteArray(R"({"curepeat":"One"})"));
    QCOMPARE(data->repeatMode(), QStringLiteral("One"));
}

// The connection closes (the dispatcher goes) while a large frame is still being decoded.
void TestReader::closingWhileDecoding()
{
    for (int i = 0; i < 3; ++i)
        m_dispatcher->receive(framePast(4 * kBackgroundDecodeBytes, "curepeat", "\"All\""));
    // Destroys the dispatcher straight after three large frames were handed in. cleanup() resets
    // the pointer again, which does nothing when it is empty.
    m_dispatcher.reset();
    QTest::qWait(50); // a late result would land here
    // None is the starting value, so All here would mean that a result was applied after the
    // dispatcher had gone.
    QCOMPARE(m_registry->find<PlayerStateController>()->repeatMode(), QStringLiteral("None"));
}

// A number out of range is reported without its digits.
void TestReader::numberErrorQuotesNothing()
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    // The exponent takes this number past the range of a double; the next one has 28 digits and is
    // past 64 bits. dispatch() is called directly, so the messages are there when it returns.
    m_dispatcher->dispatch(R"({"cuvol":482731e999})");
    m_dispatcher->dispatch(R"({"cuvol":4827310000000000000000000000})");
    // The former handler is put back before the checks, so that a failing check can print its own
    // message.
    qInstallMessageHandler(previous);
    // Without the count, the loop below would also pass if nothing had been reported.
    QCOMPARE(g_messages.size(), 2);
    for (const QString &m : std::as_const(g_messages))
        QVERIFY2(!m.contains(QLatin1String("482731")), qPrintable(m));
}

// The dispatcher needs an event loop for its background results, but no GUI application.
QTEST_GUILESS_MAIN(TestReader)
#include "tst_reader.moc"
