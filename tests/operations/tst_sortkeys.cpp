// The parts of duplicate-file order computed in shortcuts: names compared without letter case, and
// local times from an offset kept per hour. Each must give exactly what the slow way gives.
#include "operations/CaselessOrder.h"
#include "operations/LocalTime.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace kolvex;

namespace {

// Gives -1, 0 or 1, so only the direction of two comparisons is matched, never their magnitudes.
// For example, sign(-7) = 0 - 1 = -1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

// Sets the process's time zone for one test, and puts back the one before.
class ZoneScope {
public:
    explicit ZoneScope(const QByteArray& zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_before(qgetenv("TZ")) {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ZoneScope() {
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had;
    QByteArray m_before;
};

}  // namespace

class SortKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caselessOrderIsQts_data();
    void caselessOrderIsQts();
    void caselessOrderOfRandomNames();
    void localTimesAreTheLibrarys_data();
    void localTimesAreTheLibrarys();
};

// The rows aim at places where a shortcut fold could differ from Qt's. '_', '[' and '@' lie
// between 'Z' and 'a' in code order, so their order against letters depends on which way letters
// are folded. Two non-ASCII letters fold to ASCII ones. There are also empty and prefix names.
void SortKeysTest::caselessOrderIsQts_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("equal") << QStringLiteral("photo.jpg") << QStringLiteral("photo.jpg");
    QTest::newRow("case only") << QStringLiteral("Photo.JPG") << QStringLiteral("photo.jpg");
    QTest::newRow("letter after underscore") << QStringLiteral("a_b") << QStringLiteral("aBb");
    QTest::newRow("capital before bracket") << QStringLiteral("Z") << QStringLiteral("[");
    QTest::newRow("prefix") << QStringLiteral("file") << QStringLiteral("FILE.txt");
    QTest::newRow("empty") << QString() << QStringLiteral("a");
    QTest::newRow("Kelvin sign folds to k") << QStringLiteral("\u212A1") << QStringLiteral("k2");
    QTest::newRow("long s folds to s") << QStringLiteral("a\u017Fb") << QStringLiteral("aSc");
    QTest::newRow("Japanese") << QStringLiteral("写真A") << QStringLiteral("写真b");
    QTest::newRow("accented capitals") << QStringLiteral("x\u00C9") << QStringLiteral("x\u00E9");
    QTest::newRow("escaped byte") << QStringLiteral("n\xDCE9") << QStringLiteral("nZ");
}

void SortKeysTest::caselessOrderIsQts() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Both argument orders are checked, because a shortcut can be right one way and wrong the
    // other.
    QCOMPARE(sign(compareCaseless(a, b)), sign(a.compare(b, Qt::CaseInsensitive)));
    QCOMPARE(sign(compareCaseless(b, a)), sign(b.compare(a, Qt::CaseInsensitive)));
}

// Names from an alphabet of the characters where folding matters, in every mix.
void SortKeysTest::caselessOrderOfRandomNames() {
    // The fixed seed makes each run draw the same 20000 pairs. bounded(6) excludes 6, so names
    // have 0 to 5 characters, and empty names are included.
    const QString alphabet = QStringLiteral("aAkKsSzZ_[@`{09.\u212A\u017F\u00E9\u00C9写");
    QRandomGenerator random(20261213);
    const auto name = [&] {
        QString text;
        for (int i = random.bounded(6); i > 0; --i) text += alphabet[random.bounded(int(alphabet.size()))];
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        const QString a = name(), b = name();
        // On failure the message shows the offending pair, so it can be added as a data row.
        QVERIFY2(sign(compareCaseless(a, b)) == sign(a.compare(b, Qt::CaseInsensitive)),
                 qPrintable(a + QStringLiteral(" / ") + b));
    }
}

// The zones cover a whole-hour offset, half-hour and 45-minute offsets, a half-hour summer shift,
// a leap-second table and a POSIX rule string. The rule string has no leading ':' and needs no
// zone file.
void SortKeysTest::localTimesAreTheLibrarys_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("Tokyo") << QByteArray(":Asia/Tokyo");
    QTest::newRow("Berlin, summer time") << QByteArray(":Europe/Berlin");
    QTest::newRow("New York, summer time") << QByteArray(":America/New_York");
    QTest::newRow("Lord Howe, half-hour summer time") << QByteArray(":Australia/Lord_Howe");
    QTest::newRow("Kathmandu, 5:45") << QByteArray(":Asia/Kathmandu");
    QTest::newRow("leap seconds") << QByteArray(":right/UTC");
    QTest::newRow("rule without a file") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
}

// Moments every few minutes through days of offset changes, across many years at random, and at
// the far ends: each is what the C library's local time gives.
void SortKeysTest::localTimesAreTheLibrarys() {
    QFETCH(QByteArray, zone);
    // A leading ':' names a file under /usr/share/zoneinfo; without that file the library would
    // not give that zone's times, so the row is skipped.
    if (zone.startsWith(':') &&
        !QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone.mid(1))))
        QSKIP("this zone is not installed");
    const ZoneScope scope(zone);
    QList<qint64> moments;
    // Each listed moment is surrounded by two days either side, stepped by 419 seconds, which is
    // about 825 moments per day. Since 419 does not divide 3600, the samples fall at shifting
    // points within each hour.
    for (const qint64 day : {qint64(1711846800), qint64(1729990800), qint64(1712383200), qint64(1730523600)})
        for (qint64 at = day - 2 * 86400; at < day + 2 * 86400; at += 419) moments.append(at);
    QRandomGenerator random(7);
    // The random moments run from before 1970 to well past it and come in no order, so the
    // per-hour store is also reached out of sequence.
    for (int i = 0; i < 20000; ++i) moments.append(random.bounded(-2'500'000'000LL, 5'000'000'000LL));
    // At these magnitudes the library may give no result at all. The test only requires that both
    // sides agree on whether a value exists.
    for (const qint64 far : {qint64(1) << 40, -(qint64(1) << 40), qint64(1) << 50, qint64(1) << 62, -(qint64(1) << 62)})
        moments.append(far);
    moments.append({0, -1, 78796799, 78796800, 1483228799, 1483228800});  // two leap seconds' neighbours
    // One LocalTimes instance answers every moment, so whatever it keeps from earlier calls must
    // not change later answers.
    LocalTimes times;
    for (const qint64 moment : std::as_const(moments)) {
        const std::optional<LocalTime> expected = localTime(moment);
        const std::optional<LocalTime> got = times.at(moment);
        // Presence must match first, because got is dereferenced only when expected holds a value.
        QVERIFY2(expected.has_value() == got.has_value(), qPrintable(QString::number(moment)));
        if (expected)
            QVERIFY2(expected->stamp() == got->stamp(), qPrintable(QString::number(moment)));
    }
}

QTEST_GUILESS_MAIN(SortKeysTest)
#include "tst_sortkeys.moc"
