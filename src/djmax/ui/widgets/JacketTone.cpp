#include "djmax/ui/widgets/JacketTone.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/widgets/JacketToneMean.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/QtColor.h"

#include <QPointer>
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
{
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
    const std::uint64_t generation = ++generation_;
    if (job_) {
        job_->cancel();
        job_.reset();
    }
    QQmlEngine* engine = qmlEngine(this);
    design::JacketPixelSource pixels
        = engine != nullptr ? design::PlatformUi::of(*engine)->jacketPixels() : design::JacketPixelSource();
    if (source_.isEmpty() || !pixels) {
        setLoading(false);
        return;
    }
    setLoading(true);
    if (!scope_) {
        scope_.emplace(design::PlatformUi::scopeFor(*this));
    }
    // The spelling of the address that the jacket picture asks for too, so both share the disk cache.
    std::string url = source_.toString(QUrl::FullyEncoded).toStdString();
    const QPointer<JacketTone> self(this);
    job_
        = scope_->launch(core::Dispatchers::io(), [self, generation, url = std::move(url), pixels = std::move(pixels)] {
              const auto handBack = [&self, generation](const std::optional<QColor>& tone) {
                  core::Dispatchers::main().post([self, generation, tone] {
                      if (self) {
                          self->finish(generation, tone);
                      }
                  });
              };
              try {
                  handBack(toneOf(pixels, url));
              } catch (...) {
                  // The tone stays absent; the failure itself goes on to the scope's handler.
                  handBack(std::nullopt);
                  throw;
              }
          });
}

void JacketTone::finish(std::uint64_t generation, const std::optional<QColor>& tone)
{
    if (generation != generation_) {
        return;
    }
    if (tone) {
        setTone(*tone);
    }
    setLoading(false);
}

void JacketTone::setLoading(bool loading)
{
    if (loading != loading_) {
        loading_ = loading;
        Q_EMIT loadingChanged();
    }
}

void JacketTone::setTone(const QColor& tone)
{
    if (tone != tone_) {
        tone_ = tone;
        Q_EMIT toneChanged();
    }
}

} // namespace djmax::ui
