#include "osu/preview/desktop/engine/PreviewFileStream.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace osu::preview {

namespace {

constexpr qint64 kReadPiece = 65'536;

} // namespace

PreviewFileStream::PreviewFileStream(const QString& path, qint64 size, QObject* parent)
    : QIODevice(parent)
    , size_(size)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Unbuffered: every read reaches readData at the position it reads from, in pieces it sizes.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

PreviewFileStream::~PreviewFileStream()
{
    stop();
}

void PreviewFileStream::stop()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

qint64 PreviewFileStream::readData(char* data, qint64 maxSize)
{
    if (fd_ < 0) {
        return -1;
    }
    const qint64 wanted = std::min(maxSize, kReadPiece);
    for (;;) {
        const ssize_t got = ::pread(fd_, data, static_cast<std::size_t>(wanted), static_cast<off_t>(pos()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got < 0 ? -1 : static_cast<qint64>(got);
    }
}

qint64 PreviewFileStream::writeData(const char*, qint64)
{
    return -1;
}

} // namespace osu::preview
