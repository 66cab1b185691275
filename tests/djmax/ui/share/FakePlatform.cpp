#include "FakePlatform.h"

#include <QBuffer>
#include <QImageWriter>

namespace share_test {

std::atomic<std::int64_t> FakePlatform::budget { std::int64_t(1) << 40 };
std::atomic<std::int64_t> FakePlatform::lastHeld { -1 };
std::atomic<int> FakePlatform::shared { 0 };
std::atomic<int> FakePlatform::saved { 0 };
std::atomic<int> FakePlatform::refused { 0 };

FakePlatform::FakePlatform(::ui::B100PlatformOptions opts)
    : options(std::move(opts))
{
    const auto run = [this](std::atomic<int>& counter) {
        return [this, &counter](const QByteArray& png) {
            if (options.isCurrentBytes && !options.isCurrentBytes(png)) {
                ++refused;
                actions_.setMessage("账号或图片已变化，请重新生成");
                return;
            }
            ++counter;
        };
    };
    actions_.install(run(saved), run(shared), {}, {});
}

QByteArray FakePlatform::png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(1);
    writer.write(image);
    return bytes;
}

std::int64_t FakePlatform::memoryBudget(std::int64_t heldBytes) const
{
    lastHeld = heldBytes;
    return budget - heldBytes;
}

} // namespace share_test
