#pragma once

// Seeds for the property tests. A property draws each round from a seed of its own (its lists
// and the engine's draws, which leave the clock out), and a failure names that seed: run the test
// again with VG_SEED set to it, and the failing round comes first.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <cstdint>

// The first round's seed: VG_SEED when it is set, else the test's own.
inline std::uint64_t FirstSeed(std::uint64_t own)
{
    bool ok = false;
    const qulonglong given = qEnvironmentVariable("VG_SEED").toULongLong(&ok);
    return ok ? given : own;
}

// How to replay the round drawn from the seed: the command line, for a failure's message.
inline QString ReplayCommand(std::uint64_t seed)
{
    const QByteArray row
        = QTest::currentDataTag() ? QByteArray(":") + QTest::currentDataTag() : QByteArray();
    return QStringLiteral("\nreplay: VG_SEED=%1 %2 '%3%4'")
        .arg(seed)
        .arg(QCoreApplication::applicationFilePath(),
             QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(row));
}

// Names the seed of the round under way when the test fails before the round ends (a QCOMPARE
// returns from the test function at once).
class ReplayOnFailure
{
public:
    explicit ReplayOnFailure(std::uint64_t seed) : m_seed(seed) { }
    ~ReplayOnFailure()
    {
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(ReplayCommand(m_seed)));
    }
    ReplayOnFailure(const ReplayOnFailure &) = delete;
    ReplayOnFailure &operator=(const ReplayOnFailure &) = delete;

private:
    std::uint64_t m_seed;
};
