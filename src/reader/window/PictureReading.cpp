#include "reader/window/PictureReading.h"

#include "engine/QRCodeClass.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QThreadPool>
#include <QToolButton>

#include <condition_variable>
#include <mutex>
#include <tuple>

namespace reader {
namespace {

constexpr std::chrono::milliseconds kHandOverInterval(10);
constexpr int kBarHeight = 28;
constexpr std::chrono::seconds kNoticeTime(8);

/// What the worker may read ahead of the window: enough to keep both busy, little enough for memory.
constexpr size_t kMostWaitingSteps = 64;
constexpr qint64 kMostWaitingPixels = platform::kMostPixels / 4;

qint64 pixelsOf(const ReadStep& step)
{
    const auto* symbol = std::get_if<SymbolStep>(&step);
    return symbol ? qint64{symbol->picture.width()} * symbol->picture.height() : 0;
}

} // namespace

/// Shared by the worker and the window; the worker waits while the window has much to take.
class PictureReading::Channel : public ReadSink {
public:
    struct Progress {
        QString file;
        qint64 done = 0, total = 0;
    };
    struct Batch {
        std::vector<ReadStep> steps;
        std::optional<Progress> progress;
        bool finished = false;
    };

    void take(ReadStep step) override
    {
        std::unique_lock lock(m_guard);
        m_taken.wait(lock, [this] {
            return m_stopped || m_steps.empty()
                   || (m_steps.size() < kMostWaitingSteps && m_waitingPixels < kMostWaitingPixels);
        });
        m_waitingPixels += pixelsOf(step);
        m_steps.push_back(std::move(step));
        // Nor does it decode the next picture before the window has let go of so many pixels: each picture may take
        // hundreds of megabytes.
        m_taken.wait(lock, [this] { return m_stopped || m_waitingPixels < kMostWaitingPixels; });
    }

    void progress(const QString& file, qint64 done, qint64 total) override
    {
        const std::lock_guard lock(m_guard);
        m_progress = Progress{file, done, total};
    }

    bool stopped() const override
    {
        const std::lock_guard lock(m_guard);
        return m_stopped;
    }

    void stop()
    {
        const std::lock_guard lock(m_guard);
        m_stopped = true;
        m_taken.notify_all();
    }

    void finish()
    {
        const std::lock_guard lock(m_guard);
        m_finished = true;
    }

    /// The steps count as waiting until they are `released`.
    Batch takeBatch()
    {
        const std::lock_guard lock(m_guard);
        Batch batch{std::exchange(m_steps, {}), std::exchange(m_progress, std::nullopt), m_finished};
        m_taken.notify_all();
        return batch;
    }

    /// Once the window has let go of the steps that it took.
    void released()
    {
        const std::lock_guard lock(m_guard);
        m_waitingPixels = 0;
        m_taken.notify_all();
    }

private:
    mutable std::mutex m_guard;
    std::condition_variable m_taken;
    std::vector<ReadStep> m_steps;
    qint64 m_waitingPixels = 0;
    std::optional<Progress> m_progress;
    bool m_stopped = false;
    bool m_finished = false;
};

/// The channels of the readings that have been started, and the threads that read for them.
struct PictureReading::Running {
    std::mutex guard;
    std::vector<std::weak_ptr<Channel>> channels;
    /// Given up, not deleted, while one of them still reads, since that one may outlive the program's objects.
    std::unique_ptr<QThreadPool> threads = std::make_unique<QThreadPool>();

    static Running& instance() { return *ReadingState::current().m_running; }

    ~Running()
    {
        stopAll();
        if (!threads->waitForDone(0))
            std::ignore = threads.release();
    }

    void add(const std::shared_ptr<Channel>& channel)
    {
        const std::lock_guard lock(guard);
        std::erase_if(channels, [](const std::weak_ptr<Channel>& each) { return each.expired(); });
        channels.push_back(channel);
    }

    void stopAll()
    {
        const std::lock_guard lock(guard);
        for (const std::weak_ptr<Channel>& each : channels) {
            if (const std::shared_ptr<Channel> channel = each.lock())
                channel->stop();
        }
    }
};

PictureReading::PictureReading(Receivers receivers)
    : m_receivers(std::move(receivers))
{
    m_handOver.setInterval(kHandOverInterval);
    m_handOver.callOnTimeout([this] { handOver(); });
}

PictureReading::~PictureReading()
{
    stop();
}

void PictureReading::start(const ReadSource& source)
{
    stop();
    m_channel = std::make_shared<Channel>();
    Running& running = Running::instance();
    running.add(m_channel);
    running.threads->start([channel = m_channel, source] {
        QRCodeClass engine;
        engine.setQrcodeDataInclude(true);
        readSource(source, engine, *channel);
        channel->finish();
    });
    m_handOver.start();
}

void PictureReading::stop()
{
    m_handOver.stop();
    if (const std::shared_ptr<Channel> channel = std::exchange(m_channel, nullptr))
        channel->stop();
}

bool PictureReading::endAll(std::chrono::milliseconds patience)
{
    Running& running = Running::instance();
    running.stopAll();
    return running.threads->waitForDone(int(patience.count()));
}

ReadingState::ReadingState()
    : m_running(std::make_unique<PictureReading::Running>())
{}

ReadingState::~ReadingState() = default;

void PictureReading::handOver()
{
    const std::shared_ptr<Channel> channel = m_channel;
    if (!channel)
        return;
    Channel::Batch batch = channel->takeBatch();
    if (batch.progress)
        m_receivers.progressed(batch.progress->file, batch.progress->done, batch.progress->total);
    handOver(*channel, batch.steps);
    if (batch.finished && m_channel == channel) {
        // Steps that came after the batch was taken are handed over before the end is told.
        handOver(*channel, channel->takeBatch().steps);
        if (m_channel == channel) {
            stop();
            m_receivers.finished();
        }
    }
}

void PictureReading::handOver(Channel& channel, std::vector<ReadStep> steps)
{
    if (!steps.empty())
        m_receivers.steps(steps);
    steps.clear();
    channel.released();
}

ReadingBar::ReadingBar(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QProgressBar)
    , m_notice(new QLabel)
{
    setObjectName(u"ReadingBar"_s);
    setAutoFillBackground(true);
    auto* stop = new QToolButton;
    stop->setObjectName(u"StopReadingBB"_s);
    stop->setText(u"中止"_s);
    m_stop = stop;
    connect(stop, &QToolButton::clicked, this, &ReadingBar::stopRequested);
    m_bar->setObjectName(u"ReadingPB"_s);
    m_notice->setObjectName(u"ReadingNoticeST"_s);
    m_notice->setWordWrap(true);
    // So that it can be copied into a question.
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar, 1);
    layout->addWidget(stop);
    layout->addWidget(m_notice, 1);
    m_noticeTime.setSingleShot(true);
    m_noticeTime.callOnTimeout(this, [this] {
        if (!m_notice->isVisibleTo(this))
            return;
        if (m_progressBehind)
            showNoticeMode(false);
        else
            hide();
    });
    showNoticeMode(false);
}

void ReadingBar::showNotice(const QString& text)
{
    m_progressBehind = isVisible() && !m_notice->isVisibleTo(this);
    m_notice->setText(text);
    showNoticeMode(true);
    m_noticeTime.start(kNoticeTime);
    show();
    raise();
}

/// The bar stands over the foot of its parent, as high as a notice needs.
void ReadingBar::showNoticeMode(bool notice)
{
    m_noticeTime.stop();
    m_bar->setVisible(!notice);
    m_stop->setVisible(!notice);
    m_notice->setVisible(notice);
    const QMargins margins = layout()->contentsMargins();
    const int width = parentWidget()->width();
    const int textWidth = width - margins.left() - margins.right();
    const int height =
        notice ? std::max(kBarHeight, m_notice->heightForWidth(textWidth) + margins.top() + margins.bottom())
               : kBarHeight;
    setGeometry(0, parentWidget()->height() - height, width, height);
}

void ReadingBar::showProgress(const QString& file, qint64 done, qint64 total)
{
    if (m_notice->isVisibleTo(this))
        showNoticeMode(false);
    const QString name = platform::shownPath(QFileInfo(file).fileName());
    if (total > 1) {
        m_bar->setRange(0, int(total));
        m_bar->setValue(int(std::min(done, total)));
        m_bar->setFormat(u"%1  %2 / %3"_s.arg(name).arg(done).arg(total));
    } else {
        m_bar->setRange(0, 0);
        m_bar->setFormat(name);
    }
    m_bar->setToolTip(name);
}

} // namespace reader
