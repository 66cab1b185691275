#include "djmax/ui/widgets/JacketTone.h"

#include "djmax/ui/widgets/JacketToneMean.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/QtColor.h"
#include "ui/room/ScreenWork.h"

#include <QQmlEngine>

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace djmax::ui {

namespace {

std::optional<QColor> toneOf(const design::JacketPixelSource& pixels, const std::string& url)
{
    const std::optional<std::vector<std::uint32_t>> argb = pixels(url);
    if (!argb) {
        return std::nullopt;
    }
    std::vector<motion::Color> colours;
    colours.reserve(argb->size());
    for (const std::uint32_t pixel : *argb) {
        colours.push_back(motion::Color { pixel });
    }
    const std::optional<motion::Color> mean = jacketToneMean(colours);
    return mean ? std::optional<QColor>(design::toQColor(*mean)) : std::nullopt;
}

} // namespace

JacketTone::JacketTone(QObject* parent)
    : QObject(parent)
    , report_(std::make_shared<core::Scope::FailureHandler>())
    // The work ends every failure itself and hands it to report_.
    , scope_(core::Scope::failuresHandledByTasks())
    , work_(new ::ui::room::ScreenWork(
          scope_, {},
          [report = report_](std::exception_ptr failure) {
              if (*report) {
                  (*report)(std::move(failure));
              }
          },
          this))
{
}

// The work goes first, so its tasks are cancelled before the scope they run in.
JacketTone::~JacketTone()
{
    delete work_;
}

void JacketTone::setSource(const QUrl& source)
{
    if (source == source_) {
        return;
    }
    source_ = source;
    Q_EMIT sourceChanged();
    setTone(QColor());
    fetch();
}

void JacketTone::fetch()
{
    QQmlEngine* engine = qmlEngine(this);
    design::JacketPixelSource pixels
        = engine != nullptr ? design::PlatformUi::of(*engine)->jacketPixels() : design::JacketPixelSource();
    if (source_.isEmpty() || !pixels) {
        work_->cancel();
        return;
    }
    if (!*report_) {
        *report_ = design::PlatformUi::of(*engine)->failureHandler();
    }
    // The spelling of the address that the jacket picture asks for too, so both share the disk cache.
    std::string url = source_.toString(QUrl::FullyEncoded).toStdString();
    work_->start([url = std::move(url), pixels = std::move(pixels)] { return toneOf(pixels, url); },
        [this](const std::optional<QColor>& tone) {
            if (tone) {
                setTone(*tone);
            }
        });
}

void JacketTone::setTone(const QColor& tone)
{
    if (tone != tone_) {
        tone_ = tone;
        Q_EMIT toneChanged();
    }
}

} // namespace djmax::ui
