/*
 * Checks how the command texts of the remote are read and named. One group parses loosely quoted
 * texts and compares them with strict JSON, one expects an error for broken texts, and one runs
 * CommandRouter::decode and checks the resulting command name. Each test function is run once per
 * row of the _data function that shares its name.
 */
#include "CommandRouter.h"
#include "LooseReader.h"

#include <QTest>

using namespace tuneloft::sim;

// The reader against the command texts exactly as the remote writes them.
class TstLooseReader : public QObject
{
    Q_OBJECT

private slots:
    void readsRemoteTexts_data()
    {
        // The column names must match the QFETCH names in the test function, and columns have to
        // exist before rows are added.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("json");
        auto row = [](const char *name, const char *text, const char *json) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(json);
        };
        row("transport", "{'send':{'cmd':'play'}}", "{\"send\":{\"cmd\":\"play\"}}");
        row("atrack", "{'send':{'cmd':'atrack', 'opt':'2'}}", "{\"send\":{\"cmd\":\"atrack\",\"opt\":\"2\"}}");
        row("request", "{'get': 'gas'}", "{\"get\":\"gas\"}");
        row("tv files empty", "{'get':'gettvshowfile', 'q':''}", "{\"get\":\"gettvshowfile\",\"q\":\"\"}");
        // The commas lie inside the quotes, so they are text and do not separate entries.
        row("user files", "{'getuserfiles': ',,' }", "{\"getuserfiles\":\",,\"}");
        row("network files", "{\"getnetworkfiles\": \",,\" }", "{\"getnetworkfiles\":\",,\"}");
        // An unquoted number has to stay a number; the text "3" would fail the comparison.
        row("bare index", "{'playlistplaynow':3}", "{\"playlistplaynow\":3}");
        row("library form 1",
            "{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'', "
            "'artists':[4, 17]}}",
            "{\"getlibraryitemsv207\":\"3_video\",\"q\":{\"pagesize\":6,\"wildcard\":\"contain\",\"order\":\"ASC\",\"q_"
            "str\":\"\",\"artists\":[4,17]}}");
        row("artists A4",
            "{'artists': {'libid': 3, 'tablename': 'video', 'currentpage':2,  'pagesize':6,'wildcard':'contain', "
            "'order':'ASC', 'q_str':''}}",
            "{\"artists\":{\"libid\":3,\"tablename\":\"video\",\"currentpage\":2,\"pagesize\":6,\"wildcard\":"
            "\"contain\",\"order\":\"ASC\",\"q_str\":\"\"}}");
        row("groups", "{'gettvshowitems':['list1','News', 'bbc' ]}",
            "{\"gettvshowitems\":[\"list1\",\"News\",\"bbc\"]}");
        // Both quote styles may appear in one text, and the double space inside the value must
        // survive.
        row("mixed quotes", "{'getytdata': 'rock  rolls', 'SearchResultKey':\"k-1\"}",
            "{\"getytdata\":\"rock  rolls\",\"SearchResultKey\":\"k-1\"}");
        // Inside single quotes a double quote is an ordinary character; it gets its backslash only
        // when the result is written as JSON.
        row("double quote inside single", "{'cmdsendmessage': 'say \"hi\"'}",
            "{\"cmdsendmessage\":\"say \\\"hi\\\"\"}");
        // The value ends in an escaped backslash right before the closing quote. A reader that
        // took that pair as an escaped quote would run past the end of the string.
        row("escapes in single", "{'addnetworkfileplaynow':'D:\\\\Films,,a\\tb\\\\'}",
            "{\"addnetworkfileplaynow\":\"D:\\\\Films,,a\\tb\\\\\"}");
        row("escaped json", "{\"pcplaynow\":[\"/live/1\",\"[TV Show] \\\"News\\\" \\u00e9\"]}",
            "{\"pcplaynow\":[\"/live/1\",\"[TV Show] \\\"News\\\" é\"]}");
        // The exponent form 1e1 is a real too and must come out as 10.0, not 10.
        row("reals stay reals", "{\"seteq\":[[10.0,7.5],12.0,1e1]}", "{\"seteq\":[[10.0,7.5],12.0,10.0]}");
        row("nested keyed", "{'sessionplus': {'time': [2, 30], 'adminkey': 'k'} }",
            "{\"sessionplus\":{\"time\":[2,30],\"adminkey\":\"k\"}}");
        row("index after key", "{'flytxtchecked': '1', 'adminkey': 'k', 'index': 2 }",
            "{\"flytxtchecked\":\"1\",\"adminkey\":\"k\",\"index\":2}");
        // Besides JSON's own true, the capitalised words False and None are accepted and become
        // false and null.
        row("words", "{'a': true, 'b': False, 'c': None, 'd': -4}", "{\"a\":true,\"b\":false,\"c\":null,\"d\":-4}");
        row("utf-8 as is", "{'cmdsendmessage': 'မင်္ဂလာပါ'}", "{\"cmdsendmessage\":\"မင်္ဂလာပါ\"}");
    }

    void readsRemoteTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, json);
        const Json got = LooseReader::parse(text.toStdString());
        // Compared as text because nlohmann treats 10 and 10.0 as equal values, which would hide a
        // real that was read as an integer.
        QCOMPARE(QString::fromStdString(got.dump()), QString::fromStdString(Json::parse(json.toStdString()).dump()));
    }

    void rejectsBrokenTexts_data()
    {
        QTest::addColumn<QString>("text");
        // Covers empty input, a missing brace, a missing colon, text after the end, an unquoted
        // key, an unknown escape in either quote style, a lone minus, an unknown word and an open
        // string.
        for (const char *t : {"", "{'a':'b'", "{'a' 'b'}", "{'a':'b'} x", "{a:'b'}", "{'a':\"\\q\"}", "{'a':'\\q'}",
                              "{'a':-}", "{'a':maybe}", "'unterminated"})
            QTest::newRow(t) << QString::fromUtf8(t);
        // The 200 brackets are balanced, so this row is about nesting depth and not about a
        // missing end.
        QTest::newRow("deep") << QString(QString(200, QLatin1Char('[')) + QString(200, QLatin1Char(']')));
    }

    void rejectsBrokenTexts()
    {
        QFETCH(QString, text);
        // The type matters: an exception other than LooseReader::Error fails the row as well.
        QVERIFY_THROWS_EXCEPTION(LooseReader::Error, LooseReader::parse(text.toStdString()));
    }

    void namesTheCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // The name comes from one of three places: cmd inside send, the value of get, or else the
        // key itself.
        QTest::newRow("send") << "{'send':{'cmd':'vol_plus'}}"
                              << "vol_plus";
        QTest::newRow("get") << "{'get': 'geteq'}"
                             << "geteq";
        QTest::newRow("get with q") << "{'get':'gettvshowfile', 'q':'x'}"
                                    << "gettvshowfile";
        QTest::newRow("keyed") << "{'chkadmin': 'k'}"
                               << "chkadmin";
        // The value looks like a command name too, but for a keyed command the key seteq is
        // expected.
        QTest::newRow("encoded") << "{\"seteq\":\"seteqreset\"}"
                                 << "seteq";
    }

    void namesTheCommand()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        const auto command = CommandRouter::decode(text.toStdString());
        // Stops the test here when nothing was decoded, before the next line dereferences the
        // result.
        QVERIFY(command);
        QCOMPARE(QString::fromStdString(command->name), name);
    }
};

QTEST_GUILESS_MAIN(TstLooseReader)
#include "tst_LooseReader.moc"
