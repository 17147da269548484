/*
 * Tests the emoji and message controller, from a player's report to the frames it sends back, and
 * the store that turns base64 pictures into images. init() starts a remote before each test and
 * cleanup() stops it. The wire test connects a loopback peer, sends a report, waits for the lists
 * to fill and then compares the peer's frames with the calls made. The picture test sets a model
 * directly and needs no peer, and the decoding test calls the store's static function with each
 * data row.
 */
#include "connection/Connection.h"
#include "features/messages/EmojiMessageController.h"
#include "models/ServerItem.h"
#include "ui/Base64ImageProvider.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <QTest>

using namespace tuneloft;

namespace {
// A 4 x 2 PNG.
const QByteArray kPicture
    = "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg==";
} // namespace

class TestEmoji : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    EmojiMessageController *emoji() { return m_remote.find<EmojiMessageController>(); }

    // QHash::key() gives 0 for a name the model does not have, and 0 is Qt::DisplayRole, so a
    // misspelt name reads the wrong role instead of failing here.
    static QVariant role(RecordListModel *model, int row, const char *name)
    {
        return model->index(row).data(model->roleNames().key(name));
    }

private slots:
    void init() { QVERIFY(m_remote.start()); }
    void cleanup() { m_remote.stop(); }

    // Every control's exact text; an empty box and rows that do not exist send nothing.
    void commandsOnTheWire()
    {
        LoopbackPeer peer;
        QVERIFY(m_remote.connectTo(peer));
        // Before any presets, the reactions already work.
        QVERIFY(emoji()->sendReaction(EmojiMessageController::Clap));
        QVERIFY(emoji()->sendReaction(EmojiMessageController::Wow));
        QVERIFY(emoji()->sendReaction(EmojiMessageController::Haha));
        QVERIFY(!emoji()->sendMessageText());
        QVERIFY(!emoji()->sendPresetMessage(0));
        QVERIFY(!emoji()->sendEmoji(0));

        // The ids come as a number, a real and a string, and must go out as 7, 8 and x9. The
        // second picture is not base64 and the third entry has none, yet both still count as rows.
        peer.last()->sendTextMessage(
            QStringLiteral(R"({"getemojimsg":{"emoji":[[7,"a","%1"],[8.0,"b","@@"],["x9","c"]],)"
                           R"("message":[[1,"Good night"],[2,"Ünïcode"]]}})")
                .arg(QLatin1String(kPicture)));
        QTRY_COMPARE(emoji()->emojis()->rowCount(), 3);
        QCOMPARE(emoji()->messages()->rowCount(), 2);

        emoji()->setMessageText(QStringLiteral("Hello"));
        QVERIFY(emoji()->sendMessageText());
        QVERIFY(emoji()->sendMessageText());
        QVERIFY(emoji()->sendPresetMessage(1));
        QVERIFY(emoji()->sendEmoji(0));
        QVERIFY(emoji()->sendEmoji(1));
        QVERIFY(emoji()->sendEmoji(2));
        QVERIFY(!emoji()->sendEmoji(3));
        // Three reactions, two Hellos, one preset and three emojis make nine; a frame from a
        // refused call would break the count or the comparison below.
        QTRY_COMPARE(peer.frames.size(), 9);
        QCOMPARE(peer.frames, QStringList({"{'cmdsendmessage': 'clap'}", "{'cmdsendmessage': 'wow'}",
                                           "{'cmdsendmessage': 'haha'}", "{'cmdsendmessage': 'Hello'}",
                                           "{'cmdsendmessage': 'Hello'}", "{'cmdsendmessage': 'Ünïcode'}",
                                           "{'cmdemojiid': '7'}", "{'cmdemojiid': '8'}", "{'cmdemojiid': 'x9'}"}));
        // Sending leaves the box as it was.
        QCOMPARE(emoji()->messageText(), QStringLiteral("Hello"));

        // A quote would end the value early: refused, and the box keeps the text.
        emoji()->setMessageText(QStringLiteral("it's"));
        QVERIFY(!emoji()->sendMessageText());
        QCOMPARE(emoji()->messageText(), QStringLiteral("it's"));
    }

    // The same picture is one key; a new report drops pictures no longer listed.
    void picturesAreKeyedByContent()
    {
        EmojiMessageModel model;
        model.emoji = {QVariantList{1, QString(), QString::fromLatin1(kPicture)},
                       QVariantList{2, QString(), QString::fromLatin1(kPicture)},
                       QVariantList{3, QString(), QStringLiteral("AAAA")}};
        emoji()->setModel(model);
        const QString first = role(emoji()->emojis(), 0, "pictureKey").toString();
        const QString broken = role(emoji()->emojis(), 2, "pictureKey").toString();
        QVERIFY(!first.isEmpty());
        QCOMPARE(role(emoji()->emojis(), 1, "pictureKey").toString(), first);
        QCOMPARE(role(emoji()->emojis(), 1, "emojiId").toString(), QStringLiteral("2"));
        QCOMPARE(Base64ImageStore::take(first), kPicture);

        // Both of the first two rows go, because they share one key: with either left, the picture
        // would still be listed.
        model.emoji.removeFirst();
        model.emoji.removeFirst();
        emoji()->setModel(model);
        QVERIFY(Base64ImageStore::take(first).isEmpty());
        // This row has moved from 2 to 0, but the key read earlier still finds its text.
        QCOMPARE(Base64ImageStore::take(broken), QByteArray("AAAA"));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("size");
        QTest::newRow("picture") << kPicture << QSize() << QSize(4, 2);
        QTest::newRow("line breaks are ignored")
            << kPicture.left(20) + "\r\n" + kPicture.mid(20) << QSize() << QSize(4, 2);
        // Fitting 4 x 2 into 2 x 2 halves both sides to keep the shape, hence 2 x 1.
        QTest::newRow("scaled down to fit") << kPicture << QSize(2, 2) << QSize(2, 1);
        QTest::newRow("never scaled up") << kPicture << QSize(100, 100) << QSize(4, 2);
        QTest::newRow("not base64") << QByteArray("iVBOR*w0K") << QSize() << QSize();
        QTest::newRow("base64 of no picture") << QByteArray("AAAA") << QSize() << QSize();
        QTest::newRow("empty") << QByteArray() << QSize() << QSize();
    }
    void decoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(QSize, requested);
        const QImage image = Base64ImageStore::decode(text, requested);
        // A null QImage has size 0 x 0, while QSize() is -1 x -1; the mapping lets a data row
        // write QSize() for no picture.
        QTEST(image.isNull() ? QSize() : image.size(), "size");
    }
};

QTEST_MAIN(TestEmoji)
#include "tst_emoji.moc"
