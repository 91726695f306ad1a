/*
 * Checks the line reader from the bottom up: key lookup and number parsing on strings in memory,
 * then opening, reading and closing scratch files. The file tests write exact bytes with
 * WriteScratchFile, point a LineReader at the path and at a buffer that the test owns, and call
 * OpenLineFile, ReadLine and CloseLineFile in that order. The reader carries the state between
 * these calls: Stream turns null once closed, and EndOfFile tells a finished file from a failed
 * line. Table-driven slots take their rows from the slot of the same name ending in _data.
 */
#include "ScratchFile.h"
#include "linefile/LineFile.h"
#include "support/PermissionsEnforced.h"

#include <QTemporaryDir>
#include <QtTest>

class LineFileReaderTest : public QObject {
    Q_OBJECT

private slots:
    void keyValue_data();
    void keyValue();
    void findKeyPointsPastFirstOccurrence();
    void readLines_data();
    void readLines();
    void commentsReadVerbatimWhenSkippingIsOff();
    void failureWithoutCloseFlagLeavesRestOfLineUnread();
    void readErrorEndsTheLine();
    void openFails_data();
    void openFails();
    void reopeningReadsFromTheStart();

private:
    // One folder serves the whole run and is removed with the test object. Rows that reuse a file
    // name replace the previous row's file, since opening with WriteOnly truncates it.
    QTemporaryDir dir;
};

void LineFileReaderTest::keyValue_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("value");

    // Must equal the start value of result in keyValue(), so that a row without a match proves
    // that KeyValue leaves its output alone.
    const int untouched = 4242;
    QTest::newRow("plain") << QByteArray("barva=255") << true << 255;
    QTest::newRow("key inside text") << QByteArray("my barva=7") << true << 7;
    QTest::newRow("first occurrence") << QByteArray("barva=1 barva=2") << true << 1;
    QTest::newRow("C white space") << QByteArray("barva= \t\v\f\r\n12") << true << 12;
    QTest::newRow("plus") << QByteArray("barva=+12") << true << 12;
    QTest::newRow("minus") << QByteArray("barva=-12") << true << -12;
    // At most one sign belongs to the number. If no digit follows it, the value is 0, yet the key
    // still counts as found.
    QTest::newRow("two signs") << QByteArray("barva=+-12") << true << 0;
    QTest::newRow("blank after sign") << QByteArray("barva=- 12") << true << 0;
    QTest::newRow("text after number") << QByteArray("barva=12abc 34") << true << 12;
    QTest::newRow("hexadecimal") << QByteArray("barva=0x10") << true << 0;
    QTest::newRow("nothing after key") << QByteArray("barva=") << true << 0;
    QTest::newRow("letters") << QByteArray("barva=red") << true << 0;
    QTest::newRow("leading zeros") << QByteArray("barva=000000000000000042") << true << 42;
    QTest::newRow("2^31 - 1") << QByteArray("barva=2147483647") << true << 2147483647;
    // Values are kept modulo 2^32 and read as signed, so 2147483648 becomes -2147483648. The
    // expected value is a subtraction because the literal 2147483648 does not fit an int.
    QTest::newRow("2^31 wraps") << QByteArray("barva=2147483648") << true << int(-2147483647 - 1);
    QTest::newRow("2^32 - 1") << QByteArray("barva=4294967295") << true << -1;
    QTest::newRow("2^32") << QByteArray("barva=4294967296") << true << 0;
    QTest::newRow("-(2^32 + 1)") << QByteArray("barva=-4294967297") << true << -1;
    // 12345678901234567890 mod 2^32 = 3944680146, read as signed 32 bits.
    QTest::newRow("twenty digits")
        << QByteArray("barva=12345678901234567890") << true << int(3944680146LL - 4294967296LL);
    QTest::newRow("missing") << QByteArray("barv=1") << false << untouched;
    QTest::newRow("other case") << QByteArray("BARVA=1") << false << untouched;
    QTest::newRow("blank before =") << QByteArray("barva =1") << false << untouched;
}

void LineFileReaderTest::keyValue() {
    QFETCH(QByteArray, line);
    QFETCH(bool, found);
    QFETCH(int, value);

    std::int32_t result = 4242;
    QCOMPARE(KeyValue("barva=", line.constData(), &result), found);
    QCOMPARE(result, value);
}

void LineFileReaderTest::findKeyPointsPastFirstOccurrence() {
    const char* line = "x a=1 a=2";
    const char* position = nullptr;
    QVERIFY(FindKey("a=", line, &position));
    // Offset 4 is the '1' after the first "a=": the x, the blank, the a and the = take offsets 0
    // to 3.
    QCOMPARE(position, line + 4);

    // position still points into the line here, so the null below shows that a miss clears it
    // instead of leaving the old match.
    QVERIFY(!FindKey("b=", line, &position));
    QCOMPARE(position, nullptr);
}

// What ReadLine delivers, one entry per call, in the calling order of a settings reader.
struct LineResult {
    bool Ok;
    QByteArray Line;
    bool operator==(const LineResult&) const = default;
};
using LineResults = QList<LineResult>;

// QCOMPARE finds this overload through the argument's type and frees the text with delete[], which
// is why it comes from qstrdup. Lines over 40 bytes shrink to their first 20 bytes and their
// length, such as "...(1023 bytes)".
char* toString(const LineResult& result) {
    const QByteArray shown =
        result.Line.size() > 40
            ? result.Line.left(20) + "...(" + QByteArray::number(result.Line.size()) + " bytes)"
            : result.Line;
    const QByteArray text = (result.Ok ? "ok \"" : "failed \"") + shown + '"';
    return qstrdup(text.constData());
}

void LineFileReaderTest::readLines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<LineResults>("expected");

    // Lengths around the limit of a 1024-byte buffer: 1023 characters and the terminator just fit,
    // and a 1024th character is one too many.
    const QByteArray a1022(1022, 'a');
    const QByteArray a1023(1023, 'a');
    const QByteArray a1024(1024, 'a');

    QTest::newRow("line feeds, then an empty last line")
        << QByteArray("a\nbc\n") << 1024 << LineResults{{true, "a"}, {true, "bc"}, {true, ""}};
    // The end is met while reading "bc", so EndOfFile stops the loop. In the row above, a third
    // call that finds no characters is needed to meet it.
    QTest::newRow("last line without line end")
        << QByteArray("a\nbc") << 1024 << LineResults{{true, "a"}, {true, "bc"}};
    QTest::newRow("empty file") << QByteArray() << 1024 << LineResults{{true, ""}};
    QTest::newRow("CR LF") << QByteArray("a\r\nbc\r\n") << 1024
                           << LineResults{{true, "a"}, {true, "bc"}, {true, ""}};
    QTest::newRow("lone CR dropped") << QByteArray("a\rb\r") << 1024 << LineResults{{true, "ab"}};
    // The literal is split after \x1A because 'c' is a hexadecimal digit and would otherwise
    // become part of the escape.
    QTest::newRow("Ctrl-Z ends the file")
        << QByteArray("a\nb\x1A") + "c\nd" << 1024 << LineResults{{true, "a"}, {true, "b"}};
    // 0xFF is the telling byte: held in a signed char it equals -1, the usual value of EOF, and
    // would look like the end of the file.
    QTest::newRow("bytes 0x80 to 0xFF are data")
        << QByteArray("\xFF\xFE\x80\nz") << 1024
        << LineResults{{true, "\xFF\xFE\x80"}, {true, "z"}};
    QTest::newRow("comment reads as empty")
        << QByteArray(";k=1\nx") << 1024 << LineResults{{true, ""}, {true, "x"}};
    QTest::newRow("only a first ';' makes a comment")
        << QByteArray(" ;x\n\t;y\na;b") << 1024
        << LineResults{{true, " ;x"}, {true, "\t;y"}, {true, "a;b"}};
    QTest::newRow("1023 characters")
        << a1023 + "\nb" << 1024 << LineResults{{true, a1023}, {true, "b"}};
    QTest::newRow("1023 characters and CR LF")
        << a1023 + "\r\nb" << 1024 << LineResults{{true, a1023}, {true, "b"}};
    QTest::newRow("1023 characters at end of file") << a1023 << 1024 << LineResults{{true, a1023}};
    // readLines() passes true to ReadLine, so the overlong line closes the stream and "b" is not
    // delivered. The 1023 characters that fit stay in the buffer.
    QTest::newRow("1024 characters") << a1024 + "\nb" << 1024 << LineResults{{false, a1023}};
    QTest::newRow("1024 characters at end of file") << a1024 << 1024 << LineResults{{false, a1023}};
    QTest::newRow("1023-character comment")
        << ";" + a1022 + "\nb" << 1024 << LineResults{{true, ""}, {true, "b"}};
    // The ';' counts towards the length. The comment therefore has 1024 characters and fails as a
    // data line would, but leaves the buffer empty.
    QTest::newRow("1024-character comment")
        << ";" + a1023 + "\nb" << 1024 << LineResults{{false, ""}};
    QTest::newRow("one-byte buffer holds only empty lines")
        << QByteArray("\nx") << 1 << LineResults{{true, ""}, {false, ""}};
}

void LineFileReaderTest::readLines() {
    QFETCH(QByteArray, content);
    QFETCH(int, bufferSize);
    QFETCH(LineResults, expected);

    const QByteArray path = WriteScratchFile(dir, "lines.txt", content);
    QVERIFY(!path.isEmpty());
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize));
    LineReader reader;
    reader.Path = path.constData();
    reader.Buffer = buffer.data();
    reader.BufferSize = bufferSize;

    QVERIFY(OpenLineFile(reader));
    LineResults results;
    // Allows one result more than expected and then stops, so a reader that misses its end gives a
    // failed comparison instead of an endless loop.
    while (reader.Stream != nullptr && !reader.EndOfFile && results.size() <= expected.size()) {
        const bool ok = ReadLine(reader, true);
        // Copies the text up to the terminator, because the next ReadLine writes to the same
        // buffer.
        results.append({ok, QByteArray(reader.Buffer)});
    }
    CloseLineFile(reader);
    QCOMPARE(results, expected);
}

void LineFileReaderTest::commentsReadVerbatimWhenSkippingIsOff() {
    const QByteArray path = WriteScratchFile(dir, "comment.txt", ";x\n");
    QVERIFY(!path.isEmpty());
    char buffer[16];
    LineReader reader{nullptr, path.constData(), buffer, sizeof buffer};
    reader.SkipCommentLines = false;

    QVERIFY(OpenLineFile(reader));
    QVERIFY(ReadLine(reader, true));
    QCOMPARE(QByteArray(buffer), QByteArray(";x"));
    CloseLineFile(reader);
}

// With false as second argument, a failed ReadLine keeps the stream open and the next call goes on
// from there. Four bytes hold "abc" and the terminator; 'd' has been read but is lost, so the
// second call gives "ef".
void LineFileReaderTest::failureWithoutCloseFlagLeavesRestOfLineUnread() {
    const QByteArray path = WriteScratchFile(dir, "long.txt", "abcdef\nx");
    QVERIFY(!path.isEmpty());
    char buffer[4];
    LineReader reader{nullptr, path.constData(), buffer, sizeof buffer};

    QVERIFY(OpenLineFile(reader));
    QVERIFY(!ReadLine(reader, false));
    QCOMPARE(QByteArray(buffer), QByteArray("abc"));
    QVERIFY(reader.Stream != nullptr);
    // The character that filled the last slot gave way to the terminator.
    QVERIFY(ReadLine(reader, false));
    QCOMPARE(QByteArray(buffer), QByteArray("ef"));
    CloseLineFile(reader);
}

void LineFileReaderTest::readErrorEndsTheLine() {
    // A stream on a folder opens on Linux but fails on its first read.
    const QByteArray folder = QFile::encodeName(dir.path());
    // Starts with text in it, so that the empty result below proves that ReadLine cleared the
    // buffer.
    char buffer[16] = "stale";
    LineReader reader{std::fopen(folder.constData(), "rb"), folder.constData(), buffer,
                      sizeof buffer};
    if (reader.Stream == nullptr)
        QSKIP("this system does not open a folder as a stream");

    QVERIFY(!ReadLine(reader, false));
    QVERIFY(reader.Stream != nullptr);
    // A read error does not count as the end of the file, so a loop that watches EndOfFile alone
    // would not stop here.
    QVERIFY(!reader.EndOfFile);
    QVERIFY(!ReadLine(reader, true));
    QCOMPARE(QByteArray(buffer), QByteArray());
    QCOMPARE(reader.Stream, nullptr);
}

void LineFileReaderTest::openFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.ini";
    QTest::newRow("folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable.ini";
}

// Runs once per row in the shared folder. The unreadable file keeps its owner's write permission,
// which lets the next row write it again. asAnyUser comes after this setup and is a named local,
// so it still exists when OpenLineFile runs.
void LineFileReaderTest::openFails() {
    QFETCH(QString, name);
    QVERIFY(QDir(dir.path()).mkpath("folder"));
    const QString unreadable = QFile::decodeName(WriteScratchFile(dir, "unreadable.ini", "x\n"));
    QVERIFY(!unreadable.isEmpty());
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // Root too is refused, as CI runs the tests as root.
    const PermissionsEnforced asAnyUser;

    const QByteArray path = QFile::encodeName(dir.filePath(name));
    char buffer[16];
    LineReader reader{nullptr, path.constData(), buffer, sizeof buffer};
    QVERIFY(!OpenLineFile(reader));
    QCOMPARE(reader.Stream, nullptr);
}

void LineFileReaderTest::reopeningReadsFromTheStart() {
    const QByteArray path = WriteScratchFile(dir, "twice.txt", "a\n");
    QVERIFY(!path.isEmpty());
    char buffer[16];
    LineReader reader{nullptr, path.constData(), buffer, sizeof buffer};

    QVERIFY(OpenLineFile(reader));
    while (reader.Stream != nullptr && !reader.EndOfFile)
        ReadLine(reader, true);
    CloseLineFile(reader);
    // The second call meets a stream that is already null and must do nothing; closing the same
    // FILE twice would be undefined behaviour.
    CloseLineFile(reader);
    QCOMPARE(reader.Stream, nullptr);

    QVERIFY(OpenLineFile(reader));
    // The loop above left EndOfFile set, so opening has to reset it, or a loop like that one would
    // end before its first line.
    QVERIFY(!reader.EndOfFile);
    QVERIFY(ReadLine(reader, true));
    QCOMPARE(QByteArray(buffer), QByteArray("a"));
    CloseLineFile(reader);
}

QTEST_APPLESS_MAIN(LineFileReaderTest)
#include "test_linefile_reader.moc"
