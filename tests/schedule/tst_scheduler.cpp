/*
 * Tests the scheduler's per-second tick, the due rule it applies to each registration, and two
 * functions that turn byte counts into text. Each tick test builds a Fixture on ContextFixture's
 * clock, file tree and settings. Registrations are either added in memory or written to a settings
 * file and loaded back. The test then sets or advances the clock, calls tick(), and checks the
 * QueueModel's entries, the run-state lists kept in the settings and the logged error labels. The
 * due rule is also tested alone through isDue, with the time given as seconds since midnight;
 * formatFreeSpace and amountText are checked against tables of byte counts.
 */
#include "schedule/Scheduler.h"
#include "schedule/SizeText.h"
#include "support/ContextFixture.h"
#include "support/RunStates.h"
#include "support/SettingTexts.h"

#include "platform/PathNames.h"
#include "settings/SettingsFile.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// A registration with this start minute and interval as stored and this run state.
Registration registrationWith(const QString& started, const QString& lastRun, const QString& time,
                              const QString& interval) {
    Registration registration;
    // Time and interval pass through wholeNumberElement as stored text, so the rows can feed it
    // blanks, fractions, damaged text and numbers beyond int; an empty lastRun becomes 0 through
    // toInt().
    registration.startMinute = wholeNumberElement(time);
    registration.interval = wholeNumberElement(interval);
    // The rows use an empty started after start-up, "0" once edited and "1" after a queuing, with
    // lastRun in seconds since midnight, e.g. 37800 for 10:30.
    registration.run = {phaseOf(started), lastRun.toInt()};
    return registration;
}

// The members are built in declaration order, which matters: the Queuer is given the queue and the
// Scheduler is given the Queuer.
struct Fixture : ContextFixture {
    QueueModel queue;
    Queuer queuer{queue, context};
    Scheduler scheduler{queuer, context};

    // Every test starts inside the minute 08:05; tests that need whole-minute steps set 08:05:00
    // themselves.
    Fixture() { clock.set(at(8, 5)); }

    // The seconds are always 30, so a time set here lies mid-minute, and the recorded run times
    // leave those seconds out.
    static QDateTime at(int hour, int minute, int day = 1) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute, 30));
    }

    // A registered folder that exists, ending in "/".
    QString folder(const QString& name) const { return withTrailingSlash(tree.folder(name)); }

    // Adds one registration with everything a code needs, as the options dialog would, with an
    // empty run state for each of the code's registrations; the caller changes what it tests
    // and then calls parse().
    void add(OperationCode code, const QString& folderName, const QString& active = QStringLiteral("0")) {
        // Each call appends one element to every list of the code, so element i of each list
        // belongs to registration i.
        OperationSettings& r = settings[code];
        // Elements are joined by TAB with no leading separator, so after three calls a list reads
        // "x\ty\tz".
        const auto push = [](QString& list, const QString& value) {
            list = list.isEmpty() ? value : list + u'\t' + value;
        };
        // A TR registration has a source (MTPATH), a destination (SKPATH, the folder name with
        // "-dest" added) and KEY and TYPE "*"; every other code has PATH with SUB and TRANS "0".
        if (code == OperationCode::TR) {
            push(r.MTPATH, folder(folderName));
            push(r.SKPATH, folder(folderName + QStringLiteral("-dest")));
            push(r.KEY, QStringLiteral("*"));
            push(r.TYPE, QStringLiteral("*"));
        } else {
            push(r.PATH, folder(folderName));
            push(r.SUB, QStringLiteral("0"));
            push(r.TRANS, QStringLiteral("0"));
        }
        // PRO "0" is active and "1" inactive, as startUpQueuesEveryActiveRegistration shows; TIME
        // 30 and INT 60 mean start minute 30 and a repetition every 60 minutes.
        push(r.PRO, active);
        push(r.TIME, QStringLiteral("30"));
        push(r.INT, QStringLiteral("60"));
        if (code == OperationCode::SZ) {
            push(r.SIZE, QStringLiteral("1"));
            push(r.UNI, QStringLiteral("MByte"));
            push(r.JUB, QStringLiteral("以上"));
        }
        if (code == OperationCode::PK)
            push(r.DATE, QStringLiteral("0"));
        // The code's registrations are parsed again after each append, so a test that only adds
        // needs no parse().
        r.registrations = parseRegistrations(code, r);
    }

    // After a test changed a list: the registrations as loading the settings would make them.
    void parse() { parseRegistrations(settings); }

    // Five registrations of a code on the folders r0 to r4 (each with a subfolder s; TR moves
    // them to d0 to d4), written to the settings file and read back. The list of `field` holds
    // only the elements of registrations 1 and 3; the others are empty.
    void loadFive(OperationCode code, const QString& field) {
        // Gives the stored text of field `name` for registration i.
        const auto element = [&](const QString& name, int i) -> QString {
            // Asking for "ri/s" makes the folder ri with its subfolder s; chopping the trailing
            // "s/" leaves "ri/" with its slash, so each source folder has one subfolder for SUB to
            // find.
            if (name == QStringLiteral("PATH") || name == QStringLiteral("MTPATH"))
                return folder(QStringLiteral("r%1/s").arg(i)).chopped(2);
            if (name == QStringLiteral("SKPATH"))
                return tree.path(QStringLiteral("d%1/").arg(i));
            static const QHash<QString, QString> values{
                {QStringLiteral("PRO"), QStringLiteral("0")},     {QStringLiteral("TIME"), QStringLiteral("30")},
                {QStringLiteral("INT"), QStringLiteral("60")},    {QStringLiteral("SUB"), QStringLiteral("0")},
                {QStringLiteral("TRANS"), QStringLiteral("1")},   {QStringLiteral("SIZE"), QStringLiteral("100")},
                {QStringLiteral("UNI"), QStringLiteral("MByte")}, {QStringLiteral("JUB"), QStringLiteral("以上")},
                {QStringLiteral("KEY"), QStringLiteral("k")},     {QStringLiteral("TYPE"), QStringLiteral("t")},
                {QStringLiteral("DATE"), QStringLiteral("7")}};
            // SUB is "1" only in the row that tests SUB, so subfolders are queued only there;
            // every other name takes its fixed value from the table.
            return name == QStringLiteral("SUB") && name == field ? QStringLiteral("1") : values.value(name);
        };
        QByteArray file = "[Kolvex]\r\n";
        const QString prefix = codeText(code) + u'_';
        // Only keys with this code's prefix are written, in loadOrder's order; the name without
        // the prefix (WF_PATH gives PATH) selects the element.
        for (const SettingKey& key : loadOrder()) {
            if (!key.name.startsWith(prefix))
                continue;
            const QString name = key.name.mid(prefix.size());
            QStringList elements;
            // In the field under test, registrations 0, 2 and 4 get empty elements, e.g.
            // "\tk\t\tk\t", so the list has empty elements at its start, middle and end.
            for (int i = 0; i < 5; ++i) elements.append(name != field || i % 2 == 1 ? element(name, i) : QString());
            file += (key.name + u'=' + elements.join(u'\t') + QStringLiteral("\r\n")).toUtf8();
        }
        // The file is written with CRLF lines under its [Kolvex] header and read back through the
        // fixture's IniFile and loadSettings.
        ini.setFileName(tree.file(QStringLiteral("user/Kolvex.ini"), file));
        ini.setSection(settingsSection());
        loadSettings(ini, settings);
    }

    // What a queued entry carries for a field of its registration, as the operation gets it.
    static QString argument(const QueueEntry& entry, const QString& field) {
        // A variant holds one argument type, and each type carries only some fields, so a field it
        // lacks yields an empty string.
        QHash<QString, QString> fields;
        if (const auto* folder = std::get_if<FolderArguments>(&entry.arguments))
            fields = {{QStringLiteral("TRANS"), folder->recycleFlag}};
        if (const auto* size = std::get_if<SizeArguments>(&entry.arguments))
            fields = {{QStringLiteral("TRANS"), size->recycleFlag},
                      {QStringLiteral("SIZE"), size->size},
                      {QStringLiteral("UNI"), size->unit},
                      {QStringLiteral("JUB"), size->judgement}};
        if (const auto* transfer = std::get_if<TransferArguments>(&entry.arguments))
            fields = {{QStringLiteral("MTPATH"), transfer->source},
                      {QStringLiteral("KEY"), transfer->keywords},
                      {QStringLiteral("TYPE"), transfer->extensions}};
        if (const auto* bulk = std::get_if<BulkArguments>(&entry.arguments))
            fields = {{QStringLiteral("TRANS"), bulk->recycleFlag}, {QStringLiteral("DATE"), bulk->days}};
        return fields.value(field);
    }

    // Names follow queue order; entries queued for a CM registration appear under the names of the
    // operations they carry.
    QStringList queuedNames() const {
        QStringList names;
        for (const QueueEntry& e : queue.entries()) names.append(operationName(e.code));
        return names;
    }
};

}  // namespace

class SchedulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // isDue rows, all with start minute 30: an empty state is due at once; an edited one waits for
    // minute 30 of any hour; a queued one is due once its interval in minutes has passed since
    // lastRun, and an interval of zero or less means no repetition.
    void due_data() {
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("lastRun");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("due");
        QTest::newRow("after start-up, any minute")
            << QString() << QString() << QStringLiteral("60") << QTime(8, 5) << true;
        QTest::newRow("edited, before its minute")
            << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("60") << QTime(10, 10) << false;
        QTest::newRow("edited, at its minute")
            << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("60") << QTime(10, 30) << true;
        QTest::newRow("edited, its minute of another hour")
            << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("60") << QTime(23, 30) << true;
        // 37800 is 10:30; 60 minutes later is 11:30, so 11:29 is one minute short.
        QTest::newRow("interval not yet passed")
            << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("60") << QTime(11, 29) << false;
        QTest::newRow("interval passed") << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("60")
                                         << QTime(11, 30) << true;
        // 84600 is 23:30, and 60 minutes later is 00:30 of the next day, found although the
        // current seconds since midnight are smaller than lastRun.
        QTest::newRow("midnight between, due")
            << QStringLiteral("1") << QStringLiteral("84600") << QStringLiteral("60") << QTime(0, 30) << true;
        QTest::newRow("midnight between, not yet")
            << QStringLiteral("1") << QStringLiteral("84600") << QStringLiteral("60") << QTime(0, 29) << false;
        // A queuing at 00:00 is stored as 86400 rather than 0, so the next run falls at 01:00.
        QTest::newRow("queued at midnight, due")
            << QStringLiteral("1") << QStringLiteral("86400") << QStringLiteral("60") << QTime(1, 0) << true;
        QTest::newRow("queued at midnight, not yet")
            << QStringLiteral("1") << QStringLiteral("86400") << QStringLiteral("60") << QTime(0, 59) << false;
        QTest::newRow("no repetition") << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("0")
                                       << QTime(20, 30) << false;
        QTest::newRow("no repetition written 00")
            << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("00") << QTime(20, 30) << false;
        QTest::newRow("negative interval, no repetition")
            << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("-5") << QTime(10, 31) << false;
        // Even the largest int as interval is a repetition that lies far ahead: one minute after
        // 10:30 it is not due.
        QTest::newRow("largest int interval")
            << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral("2147483647") << QTime(10, 31) << false;
        // An edited registration is due at its start minute whatever its interval, negative or
        // zero included.
        QTest::newRow("edited, negative interval, at its minute")
            << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("-5") << QTime(9, 30) << true;
        // The blanks are accepted and the fraction must give a one-minute interval: an interval of
        // zero would mean no repetition, and the row would be false at 10:31.
        QTest::newRow("interval with a fraction, rounded")
            << QStringLiteral("1") << QStringLiteral("37800") << QStringLiteral(" 0.5 ") << QTime(10, 31) << true;
        QTest::newRow("edited, no repetition, at its minute")
            << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QTime(9, 30) << true;
    }
    void due() {
        QFETCH(QString, started);
        QFETCH(QString, lastRun);
        QFETCH(QString, interval);
        QFETCH(QTime, now);
        QFETCH(bool, due);
        // The time is passed in seconds since midnight without its seconds, e.g. 10:30 as 37800.
        QCOMPARE(isDue(registrationWith(started, lastRun, QStringLiteral("30"), interval),
                       now.hour() * 3600 + now.minute() * 60),
                 due);
    }

    // Each row damages a value the row's phase needs: the interval of a queued registration or the
    // start minute of an edited one. An empty interval counts as damage, while "0" does not.
    void damagedValuesThrow_data() {
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("lastRun");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("interval");
        QTest::newRow("interval") << QStringLiteral("1") << QStringLiteral("600") << QStringLiteral("30")
                                  << QStringLiteral("abc");
        QTest::newRow("empty interval") << QStringLiteral("1") << QStringLiteral("600") << QStringLiteral("30")
                                        << QString();
        QTest::newRow("start minute") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("ab")
                                      << QStringLiteral("60");
    }
    void damagedValuesThrow() {
        QFETCH(QString, started);
        QFETCH(QString, lastRun);
        QFETCH(QString, time);
        QFETCH(QString, interval);
        // The exception may come from building the registration or from isDue; the check wraps
        // both and judges at 01:00 (3600 seconds).
        QVERIFY_THROWS_EXCEPTION(KolvexError, isDue(registrationWith(started, lastRun, time, interval), 3600));
    }

    void startUpQueuesEveryActiveRegistration() {
        Fixture f;
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.add(OperationCode::WF, QStringLiteral("b"), QStringLiteral("1"));  // inactive
        f.add(OperationCode::WF, QStringLiteral("c"));
        // The first tick after start-up queues each active registration at once, whatever its
        // start minute; b is inactive and is not queued.
        f.scheduler.tick();
        QCOMPARE(f.queue.size(), 2);
        QCOMPARE(f.queue.entries().at(1).folder(), f.folder(QStringLiteral("c")));
        // The inactive one's state advances as if it had been queued.
        QCOMPARE(startedList(f.settings[OperationCode::WF]), QStringLiteral("1\t1\t1"));
        // 29100 is 08:05 in seconds since midnight (8 × 3600 + 5 × 60), the clock's 30 seconds
        // left out.
        QCOMPARE(lastRunList(f.settings[OperationCode::WF]), QStringLiteral("29100\t29100\t29100"));
        // A second tick in the same minute queues nothing, since every state now records this
        // minute.
        f.scheduler.tick();
        QCOMPARE(f.queue.size(), 2);
        // An hour later the 60-minute interval has passed for a and c; b has a state too but stays
        // out as inactive, giving 4.
        f.clock.set(Fixture::at(9, 5));
        f.scheduler.tick();
        QCOMPARE(f.queue.size(), 4);
    }

    void codesAreExaminedInTheirOrder() {
        Fixture f;
        // One registration per code, added out of the scheduler's order, each on a folder named
        // after its code.
        for (OperationCode code :
             {OperationCode::PK, OperationCode::CM, OperationCode::SZ, OperationCode::BL, OperationCode::EX,
              OperationCode::EM, OperationCode::FF, OperationCode::WF, OperationCode::TR})
            f.add(code, codeText(code));
        f.scheduler.tick();
        QStringList expected;
        // The queue follows the fixed code order TR, WF, FF, EM, EX, BL, SZ, CM, PK, not the order
        // of adding. CM's one registration becomes five entries, WF to BL at positions 7 to 11,
        // which is why those names appear twice.
        for (OperationCode code :
             {OperationCode::TR, OperationCode::WF, OperationCode::FF, OperationCode::EM, OperationCode::EX,
              OperationCode::BL, OperationCode::SZ, OperationCode::WF, OperationCode::FF, OperationCode::EM,
              OperationCode::EX, OperationCode::BL, OperationCode::PK})
            expected.append(operationName(code));
        QCOMPARE(f.queuedNames(), expected);
        QCOMPARE(f.queue.entries().at(7).folder(), f.folder(QStringLiteral("CM")));  // CM as five entries
    }

    void editedRegistrationWaitsForItsMinute() {
        Fixture f;
        f.add(OperationCode::EM, QStringLiteral("a"));
        // Run states "0" and "0" mark the registration as edited, so the start-up rule no longer
        // queues it at once.
        setRunStates(OperationCode::EM, f.settings[OperationCode::EM], QStringLiteral("0"), QStringLiteral("0"));
        // It is queued at 10:30, its start minute; 10:31 and 11:29 fall inside the 60-minute
        // interval, and 11:30 is the next run.
        const std::pair<QDateTime, int> ticks[] = {{Fixture::at(10, 10), 0},
                                                   {Fixture::at(10, 30), 1},
                                                   {Fixture::at(10, 31), 1},
                                                   {Fixture::at(11, 29), 1},
                                                   {Fixture::at(11, 30), 2}};
        for (const auto& [when, queued] : ticks) {
            f.clock.set(when);
            f.scheduler.tick();
            QCOMPARE(f.queue.size(), queued);
        }
    }

    void repetitionIsNeverMoreOftenThanOnceAMinute_data() {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("queued");  // in three minutes of ticks, one a second, from 08:05:00
        QTest::newRow("every minute") << QStringLiteral("1") << 3;
        QTest::newRow("every two minutes") << QStringLiteral("2") << 2;
        QTest::newRow("no repetition") << QStringLiteral("0") << 1;
        QTest::newRow("no repetition written 00") << QStringLiteral("00") << 1;
        QTest::newRow("negative") << QStringLiteral("-5") << 1;
        QTest::newRow("minus one") << QStringLiteral("-1") << 1;
        QTest::newRow("most negative int") << QStringLiteral("-2147483648") << 1;
        QTest::newRow("largest int") << QStringLiteral("2147483647") << 1;
        QTest::newRow("beyond int") << QStringLiteral("99999999999") << 1;
        QTest::newRow("largest 64-bit") << QStringLiteral("9223372036854775807") << 1;
    }
    void repetitionIsNeverMoreOftenThanOnceAMinute() {
        QFETCH(QString, interval);
        QFETCH(int, queued);
        Fixture f;
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.settings[OperationCode::WF].INT = interval;
        // INT is replaced after add(), so the registrations must be parsed again before the first
        // tick.
        f.parse();
        // Starting at 08:05:00, the 180 ticks cover the minutes 08:05, 08:06 and 08:07: a
        // one-minute interval queues three times and a two-minute one at 08:05 and 08:07.
        f.clock.set(QDateTime(QDate(2026, 12, 1), QTime(8, 5, 0)));
        for (int second = 0; second < 180; ++second) {
            f.scheduler.tick();
            f.clock.advanceSecs(1);
        }
        QCOMPARE(f.queue.size(), queued);
        // Zero, negative and out-of-range intervals are not damage: they mean no repetition and
        // log nothing.
        QCOMPARE(f.errorLabels(), QStringList());
    }

    // The registration before a damaged one keeps the time it was queued: the failure comes back
    // every second, the queuing does not.
    void aDamagedRegistrationDoesNotRequeueThoseBeforeIt() {
        Fixture f;
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.add(OperationCode::WF, QStringLiteral("b"));
        f.settings[OperationCode::WF].INT = QStringLiteral("1");  // b has no interval
        f.parse();
        f.clock.set(QDateTime(QDate(2026, 12, 1), QTime(8, 5, 0)));
        // The 150 ticks from 08:05:00 reach 08:07:29, so a is due at three minute starts while b
        // fails on every tick, 150 errors in all.
        for (int second = 0; second < 150; ++second) {
            f.scheduler.tick();
            f.clock.advanceSecs(1);
        }
        QCOMPARE(f.queuedNames(), QStringList(3, operationName(OperationCode::WF)));  // 08:05, 08:06, 08:07
        QCOMPARE(f.errorLabels(), QStringList(150, QStringLiteral("Timer1_Timer")));
    }

    void aQueuingAtMidnightIsKept() {
        Fixture f;
        f.add(OperationCode::PK, QStringLiteral("a"));
        // At 00:00:30 the start-up tick records 86400, not 0, and at 01:00 the 60 minutes have
        // passed, so a second entry follows.
        f.clock.set(Fixture::at(0, 0));
        f.scheduler.tick();
        QCOMPARE(lastRunList(f.settings[OperationCode::PK]), QStringLiteral("86400"));
        f.clock.set(Fixture::at(1, 0));
        f.scheduler.tick();
        QCOMPARE(f.queue.size(), 2);
    }

    // Each row gives the second WF registration a missing or non-numeric TIME or INT element,
    // under a run state that makes both WF registrations due at 10:30.
    void damagedListsEndTheTick_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("lastRun");
        // Queued before at 00:10 and due again; or edited and at its start minute.
        const QString queued = QStringLiteral("1\t1"), at0010 = QStringLiteral("600\t600");
        const QString edited = QStringLiteral("0\t0");
        // The single "30" serves only the first of the two WF registrations; the second has no
        // element at all.
        QTest::newRow("fewer start minutes than folders")
            << QStringLiteral("TIME") << QStringLiteral("30") << queued << at0010;
        QTest::newRow("fewer intervals than folders")
            << QStringLiteral("INT") << QStringLiteral("60") << queued << at0010;
        QTest::newRow("non-numeric interval") << QStringLiteral("INT") << QStringLiteral("60\tx") << queued << at0010;
        QTest::newRow("non-numeric start minute")
            << QStringLiteral("TIME") << QStringLiteral("30\tyy") << edited << edited;
    }
    void damagedListsEndTheTick() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, started);
        QFETCH(QString, lastRun);
        Fixture f;
        // TR before WF and PK after it show where a failing tick stops.
        f.add(OperationCode::TR, QStringLiteral("t"));
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.add(OperationCode::WF, QStringLiteral("b"));
        f.add(OperationCode::PK, QStringLiteral("p"));
        OperationSettings& wf = f.settings[OperationCode::WF];
        setRunStates(OperationCode::WF, wf, started, lastRun);
        f.clock.set(Fixture::at(10, 30));
        // intact holds the undamaged lists together with the run states set above; restoring it
        // later also undoes the first registration's recorded queuing.
        const OperationSettings intact = wf;
        if (field == QStringLiteral("TIME"))
            wf.TIME = value;
        else if (field == QStringLiteral("INT"))
            wf.INT = value;
        setRunStates(OperationCode::WF, wf, started, lastRun);
        const OperationSettings before = wf;

        f.scheduler.tick();
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("Timer1_Timer")});
        // The first WF registration was queued before the second failed; the codes after WF wait.
        const QString tr = operationName(OperationCode::TR), wfName = operationName(OperationCode::WF);
        QCOMPARE(f.queuedNames(), (QStringList{tr, wfName}));
        // The first registration's queuing is recorded; the failing one's state stays as it was.
        QCOMPARE(splitList(startedList(wf)).value(0), QStringLiteral("1"));
        // 37800 is 10:30, the minute of this tick.
        QCOMPARE(splitList(lastRunList(wf)).value(0), QStringLiteral("37800"));
        QCOMPARE(splitList(startedList(wf)).mid(1), splitList(startedList(before)).mid(1));
        QCOMPARE(splitList(lastRunList(wf)).mid(1), splitList(lastRunList(before)).mid(1));

        wf = intact;  // mended, as by the options dialog
        // With the run states restored, both WF registrations are due again and are queued, and
        // PK, no longer behind a failure, follows. TR recorded its queuing at 10:30 and is not
        // queued again.
        f.scheduler.tick();
        QCOMPARE(f.queuedNames(), (QStringList{tr, wfName, wfName, wfName, operationName(OperationCode::PK)}));
    }

    void emptyElementsKeepTheirRegistration_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("folders");    // the folder name of each queued entry
        QTest::addColumn<QStringList>("arguments");  // what each carries for the field, where it passes one on
        // Queued folders are compared by their last path part: r0 to r4 for codes with PATH, and
        // d0 to d4 for TR, whose entries carry the destination.
        const QStringList all{QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                              QStringLiteral("r4")};
        const QStringList odd{QStringLiteral("r1"), QStringLiteral("r3")};
        // What the operation gets when only registrations 1 and 3 hold value: the empty elements
        // are passed on as empty strings.
        const auto every = [](const QString& value) {
            return QStringList{QString(), value, QString(), value, QString()};
        };
        // An empty ゴミ箱 element is no trash: the run deletes for good.
        const QStringList trash{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                QStringLiteral("0")};
        const int wf = int(OperationCode::WF), sz = int(OperationCode::SZ), tr = int(OperationCode::TR),
                  pk = int(OperationCode::PK);
        // An empty PATH or PRO element drops its registration, so only r1 and r3 are queued.
        QTest::newRow("WF PATH") << wf << QStringLiteral("PATH") << odd << QStringList();
        QTest::newRow("WF PRO") << wf << QStringLiteral("PRO") << odd << QStringList();
        // Empty TIME and INT elements are not needed at start-up, so all five registrations are
        // queued.
        QTest::newRow("WF TIME") << wf << QStringLiteral("TIME") << all << QStringList();
        QTest::newRow("WF INT") << wf << QStringLiteral("INT") << all << QStringList();
        // With SUB "1" in registrations 1 and 3, each of those is followed by its subfolder s.
        QTest::newRow("WF SUB") << wf << QStringLiteral("SUB")
                                << QStringList{QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("s"),
                                               QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("s"),
                                               QStringLiteral("r4")}
                                << QStringList();
        QTest::newRow("WF TRANS") << wf << QStringLiteral("TRANS") << all << trash;
        // Each CM registration gives five entries on its one folder.
        QTest::newRow("CM PATH") << int(OperationCode::CM) << QStringLiteral("PATH")
                                 << QStringList(5, QStringLiteral("r1")) + QStringList(5, QStringLiteral("r3"))
                                 << QStringList();
        QTest::newRow("SZ SIZE") << sz << QStringLiteral("SIZE") << all << every(QStringLiteral("100"));
        QTest::newRow("SZ UNI") << sz << QStringLiteral("UNI") << all << every(QStringLiteral("MByte"));
        QTest::newRow("SZ JUB") << sz << QStringLiteral("JUB") << all << every(QStringLiteral("以上"));
        QTest::newRow("SZ TRANS") << sz << QStringLiteral("TRANS") << all << trash;
        // An empty source drops a TR registration, while an empty destination still queues it,
        // with an empty folder name.
        QTest::newRow("TR MTPATH") << tr << QStringLiteral("MTPATH")
                                   << QStringList{QStringLiteral("d1"), QStringLiteral("d3")} << QStringList();
        QTest::newRow("TR SKPATH") << tr << QStringLiteral("SKPATH")
                                   << QStringList{QString(), QStringLiteral("d1"), QString(), QStringLiteral("d3"),
                                                  QString()}
                                   << QStringList();
        QTest::newRow("TR PRO") << tr << QStringLiteral("PRO")
                                << QStringList{QStringLiteral("d1"), QStringLiteral("d3")} << QStringList();
        QTest::newRow("TR TIME") << tr << QStringLiteral("TIME")
                                 << QStringList{QStringLiteral("d0"), QStringLiteral("d1"), QStringLiteral("d2"),
                                                QStringLiteral("d3"), QStringLiteral("d4")}
                                 << QStringList();
        QTest::newRow("TR KEY") << tr << QStringLiteral("KEY")
                                << QStringList{QStringLiteral("d0"), QStringLiteral("d1"), QStringLiteral("d2"),
                                               QStringLiteral("d3"), QStringLiteral("d4")}
                                << every(QStringLiteral("k"));
        QTest::newRow("TR TYPE") << tr << QStringLiteral("TYPE")
                                 << QStringList{QStringLiteral("d0"), QStringLiteral("d1"), QStringLiteral("d2"),
                                                QStringLiteral("d3"), QStringLiteral("d4")}
                                 << every(QStringLiteral("t"));
        QTest::newRow("PK DATE") << pk << QStringLiteral("DATE") << all << every(QStringLiteral("7"));
        QTest::newRow("PK TRANS") << pk << QStringLiteral("TRANS") << all << trash;
    }
    // Lists whose first, middle and last elements are empty, read from the settings file: each
    // registration is queued with its own elements, and nothing fails.
    void emptyElementsKeepTheirRegistration() {
        QFETCH(int, code);
        QFETCH(QString, field);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, arguments);
        Fixture f;
        f.loadFive(OperationCode(code), field);
        f.scheduler.tick();
        QCOMPARE(f.errorLabels(), QStringList());
        QStringList queuedFolders;
        QStringList queuedArguments;
        for (const QueueEntry& e : f.queue.entries()) {
            // lastPathPart turns each queued folder into the bare name that the rows list.
            queuedFolders.append(lastPathPart(e.folder()));
            queuedArguments.append(Fixture::argument(e, field));
        }
        QCOMPARE(queuedFolders, folders);
        // Rows whose field is not passed on as an argument check the folders only.
        if (!arguments.isEmpty())
            QCOMPARE(queuedArguments, arguments);
    }

    // A settings file whose registered path holds a NUL byte: the registration is never queued
    // (the NUL would cut the path to the folder above) and each queuing attempt is logged.
    void registeredPathHoldingNulIsNeverQueued() {
        Fixture f;
        f.tree.file(QStringLiteral("outside/keep.txt"));
        f.tree.folder(QStringLiteral("outside/registered"));
        // The explicit length 12 keeps the NUL followed by "registered/"; a plain literal would
        // end at the NUL. The stored path is the outside folder, a NUL, then registered/.
        const QByteArray cut = f.folder(QStringLiteral("outside")).toUtf8() + QByteArray("\0registered/", 12);
        // PK's PATH and TR's SKPATH both hold the cut path, with INT 1 so each is due again a
        // minute later.
        f.ini.setFileName(f.tree.file(QStringLiteral("user/Kolvex.ini"),
                                      "[Kolvex]\r\nPK_PATH=" + cut +
                                          "\r\nPK_PRO=0\r\nPK_TIME=30\r\nPK_INT=1\r\nPK_SUB=1\r\n"
                                          "PK_TRANS=0\r\nPK_DATE=0\r\nTR_MTPATH=" +
                                          f.folder(QStringLiteral("outside")).toUtf8() + "\r\nTR_SKPATH=" + cut +
                                          "\r\nTR_PRO=0\r\nTR_TIME=30\r\nTR_INT=1\r\n"
                                          "TR_KEY=*\r\nTR_TYPE=*\r\n"));
        f.ini.setSection(settingsSection());
        loadSettings(f.ini, f.settings);
        // The NUL survives loading, so it is the queuing step that refuses the path.
        QVERIFY(f.settings[OperationCode::PK].PATH.contains(QChar(u'\0')));
        f.scheduler.tick();
        f.clock.advanceSecs(60);
        f.scheduler.tick();
        QVERIFY(f.queue.isEmpty());
        // Two ticks a minute apart, two registrations each: four S_SetSyoriList errors and no
        // entry.
        QCOMPARE(f.errorLabels(), QStringList(4, QStringLiteral("S_SetSyoriList")));
    }

    void damagedDepthLimitKeepsTheTickGoing() {
        Fixture f;
        f.tree.folder(QStringLiteral("a/sub"));
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.add(OperationCode::PK, QStringLiteral("p"));
        f.settings[OperationCode::WF].SUB = QStringLiteral("1");
        f.parse();
        // With SYS_SUB unreadable while WF asks for subfolders, one S_SetSyoriList error is
        // logged. WF's own folder is still queued without a/sub, and PK after it is queued in the
        // same tick.
        test::setKey(f.settings, QStringLiteral("SYS_SUB"), QStringLiteral("abc"));
        f.scheduler.tick();
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("S_SetSyoriList")});
        QCOMPARE(f.queuedNames(), (QStringList{operationName(OperationCode::WF), operationName(OperationCode::PK)}));
    }

    void freeSpaceFailureDoesNotStopScheduling() {
        Fixture f;
        f.add(OperationCode::WF, QStringLiteral("a"));
        f.fileSystem.failFreeSpace();
        f.scheduler.tick();
        f.clock.set(Fixture::at(9, 5));
        f.scheduler.tick();
        // Both ticks queue, at 08:05 and at 09:05; the failing free-space query leaves the text
        // empty.
        QCOMPARE(f.queue.size(), 2);
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("Timer1_Timer")});  // once, not every second
        QCOMPARE(f.scheduler.freeSpaceText(), QString());
    }

    void showsFreeSpace() {
        Fixture f;
        // One tick fills the free-space text; only its prefix is checked here.
        f.scheduler.tick();
        QVERIFY(f.scheduler.freeSpaceText().startsWith(QStringLiteral("空き容量：")));
    }

    // Free-space rows: whole KB, then MB, then GB, which may show one decimal (1.5GB) and drops a
    // zero one (2GB). GB is the largest unit, so 3 TiB reads 3072GB.
    void formatFreeSpace_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        const qint64 mib = 1024 * 1024;
        QTest::newRow("nothing") << qint64(0) << QStringLiteral("空き容量：0KB");
        QTest::newRow("500 KiB") << qint64(500 * 1024) << QStringLiteral("空き容量：500KB");
        // 0.94 MiB is 985661 bytes, 962.56 KiB, rounded to 963KB.
        QTest::newRow("just under 0.95 MiB") << qint64(0.94 * mib) << QStringLiteral("空き容量：963KB");
        // 1000 KiB is 0.977 MiB and already reads 1MB, so the switch from KB to MB lies between
        // 963 and 1000 KiB.
        QTest::newRow("1000 KiB") << qint64(1000 * 1024) << QStringLiteral("空き容量：1MB");
        QTest::newRow("512 MiB") << 512 * mib << QStringLiteral("空き容量：512MB");
        QTest::newRow("1.5 GiB") << 1536 * mib << QStringLiteral("空き容量：1.5GB");
        QTest::newRow("2 GiB") << 2048 * mib << QStringLiteral("空き容量：2GB");
        QTest::newRow("large") << 3 * 1024 * 1024 * mib << QStringLiteral("空き容量：3072GB");
    }
    void formatFreeSpace() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(kolvex::formatFreeSpace(bytes), text);
    }

    // Amount rows: plain bytes below 1024, then KB and MB with one decimal. MB is the largest
    // unit, so 5 GiB reads 5120.0 MB.
    void amountText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        const qint64 kib = 1024, mib = 1024 * kib;
        QTest::newRow("nothing") << qint64(0) << QStringLiteral("0 バイト");
        QTest::newRow("1 B") << qint64(1) << QStringLiteral("1 バイト");
        QTest::newRow("1023 B") << qint64(1023) << QStringLiteral("1023 バイト");
        QTest::newRow("1 KB") << kib << QStringLiteral("1.0 KB");
        QTest::newRow("1.5 KB") << kib + kib / 2 << QStringLiteral("1.5 KB");
        // 1048575 bytes is 1023.999 KB; it is shown as 1.0 MB rather than as 1024.0 KB.
        QTest::newRow("just under 1 MB") << mib - 1 << QStringLiteral("1.0 MB");
        // 1023 × 1024 + 900 bytes is 1023.88 KB, which rounds to 1023.9 and stays in KB.
        QTest::newRow("1023.9 KB") << 1023 * kib + 900 << QStringLiteral("1023.9 KB");
        QTest::newRow("1 MB") << mib << QStringLiteral("1.0 MB");
        // 3 MiB + 300 KiB is 3.29 MiB, shown as 3.3 MB.
        QTest::newRow("a few MB") << 3 * mib + 300 * kib << QStringLiteral("3.3 MB");
        QTest::newRow("several GB in MB") << 5 * 1024 * mib << QStringLiteral("5120.0 MB");
    }
    void amountText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(kolvex::amountText(bytes), text);
    }
};

// Runs the slots without a GUI application; the moc include below supplies the Q_OBJECT code for a
// class defined in this .cpp file.
QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
