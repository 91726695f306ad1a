/*
 * Checks how a text is read as a 32-bit integer, in decimal or in hexadecimal after a prefix. A
 * text that cannot be read gives 0, the same as a real zero, so a row expecting 0 cannot tell the
 * two apart. parses_data() fills the table, and Qt Test runs parses() once for each of its rows.
 */
#include "model/ParseInteger.h"

#include <QTest>

class TestParseInteger : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
};

void TestParseInteger::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // Examples the converter's users meet.
    QTest::newRow("leading zeros") << "007" << 7;
    // Blanks are skipped in front of the number only; one after it makes the text unreadable.
    QTest::newRow("leading blank") << " 12" << 12;
    QTest::newRow("trailing blank") << "12 " << 0;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("dollar") << "$FF" << 255;
    QTest::newRow("x lower digits") << "xff" << 255;
    QTest::newRow("X") << "X1F" << 31;
    QTest::newRow("0x") << "0x1F" << 31;
    // A sign goes with decimal only: “-5” is read, but “-$5” is not.
    QTest::newRow("sign before prefix") << "-$5" << 0;
    QTest::newRow("prefix alone") << "$" << 0;
    QTest::newRow("hex digit in decimal") << "1A" << 0;

    // Notation boundaries.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("double zero") << "00" << 0;
    QTest::newRow("0X upper") << "0X10" << 16;
    QTest::newRow("0x without digits") << "0x" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("double sign") << "--5" << 0;
    QTest::newRow("blank after sign") << "- 5" << 0;
    QTest::newRow("blanks then sign") << "  -5" << -5;
    QTest::newRow("sign then leading zeros") << "+007" << 7;
    QTest::newRow("tab is no blank") << "\t5" << 0;
    QTest::newRow("inner blank") << "1 2" << 0;
    QTest::newRow("trailing sign") << "5-" << 0;
    QTest::newRow("exponent") << "1e3" << 0;
    QTest::newRow("blank after prefix") << "$ 5" << 0;
    QTest::newRow("sign inside hex") << "0x-1" << 0;

    // 32-bit ranges.
    QTest::newRow("int max") << "2147483647" << 2147483647;
    QTest::newRow("int max + 1") << "2147483648" << 0;
    // The literal is a long long because 2147483648, before the minus applies, does not fit an
    // int.
    QTest::newRow("int min") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("int min - 1") << "-2147483649" << 0;
    QTest::newRow("huge decimal") << "99999999999999999999999" << 0;
    QTest::newRow("many leading zeros") << "0000000000000000000042" << 42;
    // Hexadecimal may fill all 32 bits and is read as two's complement, so FFFFFFFF is -1, while
    // decimal stops at 2147483647.
    QTest::newRow("hex all ones") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "0x80000000" << int(-2147483648LL);
    QTest::newRow("hex below sign bit") << "$7FFFFFFF" << 2147483647;
    QTest::newRow("hex 33 bits") << "$100000000" << 0;
    // Only digits after the leading zeros count towards the limit: eight here, but nine in
    // $100000000.
    QTest::newRow("hex leading zeros don't count") << "$0000000000FFFFFFFF" << -1;

    // Only ASCII digits count.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << 0;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF13)) << 0;
    QTest::newRow("fullwidth hex letter") << "$" + QString(QChar(0xFF21)) << 0;
    // Built from a QChar, since a nul inside a plain literal would end the text there.
    QTest::newRow("nul") << QString(QChar(0)) << 0;
    QTest::newRow("digit then nul") << "5" + QString(QChar(0)) << 0;
}

void TestParseInteger::parses() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(ParseInteger(text), expected);
}

QTEST_APPLESS_MAIN(TestParseInteger)
#include "test_parse_integer.moc"
