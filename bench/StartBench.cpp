/*
 * Measures how soon two programs paint their window, and their peak memory, against a nearly empty
 * Qt program. Each measurement starts a new process on a virtual desktop with the paint probe
 * preloaded, waits for the probe's line, lets the program settle, reads its peak and kills it. The
 * programs take turns within a round, and the ratios come from the least times and the highest
 * peaks.
 */
#include "platform/Literals.h"
#include "support/Sandbox.h"
#include "support/VirtualDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kRounds = 9;

/// Long enough for the maker to make its first symbols and for the reader to decode its sample.
constexpr int kSettlingMilliseconds = 1300;

struct Subject {
    const char* name;
    QString program;
    QString windowClass;
    // Taken off each measured time: a first paint after 2350 ms counts as 350 ms when this is
    // 2000.
    double splashMilliseconds = 0;
    double milliseconds = std::numeric_limits<double>::infinity(); ///< The least of all rounds.
    double megabytes = 0;                                          ///< The most of all rounds.
};

// VmHWM is the kernel's record of the most resident memory, in kB: 51200 gives 50. An ended
// process no longer shows it, so this has to come before the kill.
double peakMegabytes(const QProcess& process)
{
    QFile status(u"/proc/%1/status"_s.arg(process.processId()));
    status.open(QIODevice::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    const qsizetype label = words.indexOf("VmHWM:");
    if (label < 0)
        qFatal("%s has ended by itself", qPrintable(process.program()));
    return words[label + 1].toDouble() / 1024;
}

void measure(test::VirtualDesktop& desktop, Subject& subject)
{
    // Set before the start, since the probe reads it from the environment of its own process.
    desktop.setVariable(u"PROBED_WINDOW"_s, subject.windowClass);
    QElapsedTimer clock;
    clock.start();
    QProcess& process = desktop.start(subject.program);
    // The output read has to be the probe's line and nothing else. Silence for 30 seconds, the
    // default wait, fails as well.
    if (!process.waitForReadyRead() || process.readAll() != "painted\n")
        qFatal("%s painted no window", qPrintable(subject.program));
    subject.milliseconds =
        std::min(subject.milliseconds, double(clock.nsecsElapsed()) / 1e6 - subject.splashMilliseconds);

    QThread::msleep(kSettlingMilliseconds);
    subject.megabytes = std::max(subject.megabytes, peakMegabytes(process));
    process.kill();
    process.waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    const test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    test::VirtualDesktop desktop;
    desktop.setVariable(u"LD_PRELOAD"_s, QString::fromUtf8(PAINT_PROBE));

    Subject empty{"empty", QString::fromUtf8(EMPTY_WINDOW), u"QWidget"_s};
    Subject maker{"maker", test::builtProgram(u"QRGlyphwell"_s), u"maker::CodingWindow"_s, 2000};
    Subject reader{"reader", test::builtProgram(u"Scanmoor"_s), u"reader::Window1"_s};
    for (int round = 0; round < kRounds; ++round) {
        for (Subject* subject : {&empty, &maker, &reader})
            measure(desktop, *subject);
    }

    // The empty program's figure over ours, so higher is better: 100 ms against 400 ms prints
    // 0.25.
    for (const Subject* ours : {&maker, &reader})
        std::printf("start-%s %.2f\n", ours->name, empty.milliseconds / ours->milliseconds);
    for (const Subject* ours : {&maker, &reader})
        std::printf("memory-%s %.2f\n", ours->name, empty.megabytes / ours->megabytes);
    for (const Subject* subject : {&empty, &maker, &reader})
        std::fprintf(stderr, "%-12s first paint %6.1f ms   peak %5.1f MB\n", subject->name, subject->milliseconds,
                     subject->megabytes);
    return 0;
}
