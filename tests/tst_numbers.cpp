/*
 * Checks how the text typed into a size field is read as a number, brought into range and turned
 * into a grid size. Qt Test runs each private slot as a test, and one with a matching _data slot
 * runs once per row of that table, fetching its columns by name. The readings come first, then the
 * clamp applied on leaving a field, then the sizes built from two such texts. The tests share no
 * state except the process locale, which one of them changes and puts back.
 */
#include "numbers.h"
#include "sizefields.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace vg;

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void readingsIgnoreTheProcessLocale();
    void clampOnLeave_data();
    void clampOnLeave();
    void sizeRuleIsExactBeyond16Bits();
    void aSideIsTheFieldsSize();
};

// NaN marks a row that expects no reading. It equals nothing, itself included, so it has to be
// recognised with std::isnan, not with ==.
static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

void TestNumbers::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("leading");
    QTest::addColumn<double>("bounds"); // NaN: no bounds reading
    QTest::addColumn<int>("size");

    QTest::newRow("plain") << "21" << 21.0 << 21.0 << 21;
    QTest::newRow("empty") << "" << 0.0 << kNone << 0;
    QTest::newRow("letters") << "abc" << 0.0 << kNone << 0;
    // The leading number stops at the first character that doesn't fit, while the bounds reading
    // needs the whole text to be a number. So "12abc" gives 12 for the first and nothing for the
    // second.
    QTest::newRow("number then letters") << "12abc" << 12.0 << kNone << 12;
    QTest::newRow("blanks around") << "  15 " << 15.0 << 15.0 << 15;
    // A tie goes to the even neighbour, so 12.5 gives 12 but 13.5 gives 14.
    QTest::newRow("half to even down") << "12.5" << 12.5 << 12.5 << 12;
    QTest::newRow("half to even up") << "13.5" << 13.5 << 13.5 << 14;
    QTest::newRow("fraction rounds") << "9.9" << 9.9 << 9.9 << 10;
    QTest::newRow("negative") << "-3" << -3.0 << -3.0 << -3;
    QTest::newRow("plus sign") << "+12" << 12.0 << 12.0 << 12;
    QTest::newRow("leading zeros") << "012" << 12.0 << 12.0 << 12;
    QTest::newRow("point first") << ".5" << 0.5 << 0.5 << 0;
    QTest::newRow("trailing point") << "12." << 12.0 << 12.0 << 12;
    QTest::newRow("comma is not a decimal point") << "12,5" << 12.0 << kNone << 12;
    QTest::newRow("exponent") << "2e1" << 20.0 << 20.0 << 20;
    QTest::newRow("dangling exponent") << "12e" << 12.0 << kNone << 12;
    QTest::newRow("sign alone") << "-" << 0.0 << kNone << 0;
    QTest::newRow("point alone") << "." << 0.0 << kNone << 0;
    QTest::newRow("inner blank") << "1 2" << 1.0 << kNone << 1;
    // Only the size is held to the signed 16-bit range; the two double readings keep 40000.
    QTest::newRow("beyond 16 bits saturates") << "40000" << 40000.0 << 40000.0 << 32767;
    QTest::newRow("below 16 bits saturates") << "-40000" << -40000.0 << -40000.0 << -32768;
    QTest::newRow("huge") << "1e400" << HUGE_VAL << HUGE_VAL << 32767;
    // Underflow reads as 0 but still counts as a number, so there is a bounds reading, unlike for
    // "abc".
    QTest::newRow("tiny") << "1e-400" << 0.0 << 0.0 << 0;
    QTest::newRow("very long digits")
        << QString(400, QLatin1Char('9')) << HUGE_VAL << HUGE_VAL << 32767;
    QTest::newRow("arabic-indic digits are not digits") << "١٢" << 0.0 << kNone << 0;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << 0.0 << kNone << 0;
}

void TestNumbers::readings()
{
    QFETCH(QString, text);
    QFETCH(double, leading);
    QFETCH(double, bounds);
    QFETCH(int, size);

    QCOMPARE(LeadingNumber(text), leading);
    // If a reading is missing where one is expected, value_or gives NaN, so the comparison fails
    // without touching an empty optional.
    const std::optional<double> reading = BoundsReading(text);
    if (std::isnan(bounds))
        QVERIFY(!reading.has_value());
    else
        QCOMPARE(reading.value_or(kNone), bounds);
    QCOMPARE(int(SizeReading(text)), size);
}

// The application runs in the user's locale, where the decimal point may be a comma.
void TestNumbers::readingsIgnoreTheProcessLocale()
{
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no locale with a decimal comma is installed");
    const double leading = LeadingNumber(u"12.5");
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // comma locale to the tests that follow.
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(leading, 12.5);
}

void TestNumbers::clampOnLeave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after"); // the text left in the field

    QTest::newRow("25") << "25"
                        << "21";
    QTest::newRow("21 stays") << "21"
                              << "21";
    QTest::newRow("21.5") << "21.5"
                          << "21";
    QTest::newRow("10 stays") << "10"
                              << "10";
    // The limits apply to the number before rounding: 9.9 would round to 10, yet it is below 10
    // and its text is replaced.
    QTest::newRow("9.9") << "9.9"
                         << "10";
    QTest::newRow("5") << "5"
                       << "10";
    QTest::newRow("0") << "0"
                       << "10";
    QTest::newRow("-3") << "-3"
                        << "10";
    QTest::newRow("12.5 stays as typed") << "12.5"
                                         << "12.5";
    QTest::newRow("leading zeros stay") << "012"
                                        << "012";
    QTest::newRow("huge") << "99999999"
                          << "21";
    QTest::newRow("empty") << ""
                           << "10";
    QTest::newRow("letters") << "abc"
                             << "10";
    // 12 is in range, but the text as a whole is no number, so it is replaced by its leading
    // number.
    QTest::newRow("number then letters") << "12abc"
                                         << "12";
    QTest::newRow("big number then letters") << "30x"
                                             << "21";
    QTest::newRow("small number then letters") << "3x"
                                               << "10";
}

void TestNumbers::clampOnLeave()
{
    QFETCH(QString, text);
    QFETCH(QString, after);
    // No value means the typed text stays.
    QCOMPARE(ClampedSizeText(text).value_or(text), after);
    // What the clamp leaves is itself in range: leaving the field again changes nothing.
    QVERIFY(!ClampedSizeText(after).has_value());
}

void TestNumbers::sizeRuleIsExactBeyond16Bits()
{
    QCOMPARE(SizeRule(u"200", u"200").cells(), 40000LL);
    // Each side saturates to 32767 before the product is taken.
    QCOMPARE(SizeRule(u"99999", u"99999").cells(), 32767LL * 32767LL);
    // Both sides saturate to -32768, so the product is positive: 1073741824.
    QCOMPARE(SizeRule(u"-99999", u"-99999").cells(), 32768LL * 32768LL);
    QCOMPARE(SizeRule(u"12.5", u"12.5").cells(), 144LL);
    QCOMPARE(SizeRule(u"13.5", u"13.5").cells(), 196LL);
}

// An opened puzzle's size is the one its side typed into both fields gives.
void TestNumbers::aSideIsTheFieldsSize()
{
    for (int side = kMinGridSize; side <= kMaxGridSize; ++side) {
        const GridSize typed = SizeRule(QString::number(side), QString::number(side));
        const GridSize made = SquareSize(side);
        QCOMPARE(made.rows, typed.rows);
        QCOMPARE(made.cols, typed.cols);
        QCOMPARE(made.rowsNumber, typed.rowsNumber);
        QCOMPARE(made.colsNumber, typed.colsNumber);
        QCOMPARE(made.rowsBounds, typed.rowsBounds);
        QCOMPARE(made.colsBounds, typed.colsBounds);
    }
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
