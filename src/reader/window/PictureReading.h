#pragma once

#include "platform/RunState.h"
#include "reader/document/FileReading.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

namespace reader {

/// Reads files and pictures on a thread of the pool and hands what they give to the event thread in order, a batch at a
/// time, so that the window that waits for them goes on painting and answering. The worker holds only what it owns:
/// once the reading is stopped or deleted, it ends within the picture that it decodes.
class PictureReading {
public:
    struct Receivers {
        /// A batch of steps, in the order read. It may stop the reading.
        std::function<void(std::vector<ReadStep>&)> steps;
        std::function<void(const QString& file, qint64 done, qint64 total)> progressed;
        /// After the last step.
        std::function<void()> finished;
    };

    explicit PictureReading(Receivers receivers);
    ~PictureReading();
    Q_DISABLE_COPY_MOVE(PictureReading)

    /// Starts reading the source; a reading that runs still is stopped first.
    void start(const ReadSource& source);
    /// Drops what is not yet handed over; `finished` does not follow.
    void stop();

    /// Stops every reading of the program and waits up to `patience` for their threads: whether all have ended. A
    /// thread that a read of the system's holds may never end, and so the readings run on threads of their own, which
    /// the end of the application does not wait for.
    static bool endAll(std::chrono::milliseconds patience);

private:
    friend class ReadingState;
    class Channel;
    struct Running;
    void handOver();
    void handOver(Channel& channel, std::vector<ReadStep> steps);

    Receivers m_receivers;
    std::shared_ptr<Channel> m_channel;
    QTimer m_handOver;
};

/// The readings that a run has started, and the threads that read for them; the application object owns it. Its end
/// tells every reading to stop, and waits for none: a thread that a read of the system's holds is left to the end of
/// the process.
class ReadingState : public RunState<ReadingState> {
public:
    ReadingState();
    ~ReadingState();

private:
    friend class PictureReading;
    std::unique_ptr<PictureReading::Running> m_running;
};

/// A bar over the foot of its parent that shows how far a reading has come, with a button that stops it; or, for a
/// while, why a picture was not read.
class ReadingBar : public QWidget {
    Q_OBJECT

public:
    explicit ReadingBar(QWidget* parent);

    /// `done` pictures of `total` in `file`; a total of 0 or 1 is told as work without steps.
    void showProgress(const QString& file, qint64 done, qint64 total);
    /// Shows `text` for some seconds, or until the next progress, and then the progress that it covered, if any.
    void showNotice(const QString& text);

signals:
    void stopRequested();

private:
    void showNoticeMode(bool notice);

    QProgressBar* m_bar;
    QWidget* m_stop;
    QLabel* m_notice;
    QTimer m_noticeTime;
    bool m_progressBehind = false; ///< The notice covers the progress of a reading.
};

} // namespace reader
