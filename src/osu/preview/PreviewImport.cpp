#include "osu/preview/PreviewImport.h"

#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/text/CaseMapping.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace osu::preview {

namespace {

/// Copies in pieces, checking for cancellation between them.
void copyFile(const std::string& from, const std::string& to)
{
    const int input = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        throw PreviewFailure(std::string(texts::kCopyFailed));
    }
    try {
        OutputFile output(to);
        std::vector<std::uint8_t> piece(65'536);
        for (;;) {
            core::ensureActive();
            const ssize_t got = ::read(input, piece.data(), piece.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw PreviewFailure(std::string(texts::kCopyFailed));
            }
            if (got == 0) {
                break;
            }
            output.write(core::ByteView(piece.data(), static_cast<std::size_t>(got)));
        }
        output.close();
    } catch (...) {
        ::close(input);
        removeQuietly(to);
        throw;
    }
    ::close(input);
}

} // namespace

const std::vector<std::string_view>& pickerExtensions(bool skin)
{
    static const std::vector<std::string_view> maps { "osu", "osz", "zip" };
    static const std::vector<std::string_view> skins { "osk", "zip" };
    return skin ? skins : maps;
}

std::string pickedExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : core::text::toLowerCase(name.substr(dot + 1));
}

std::string pickedName(std::string_view path)
{
    while (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string(texts::kPickedFile) : std::string(name);
}

PreviewDocument importPickedFile(const std::string& path, bool skin, const std::string& folder)
{
    const std::string name = pickedName(path);
    const std::string extension = pickedExtension(name);
    const std::vector<std::string_view>& accepted = pickerExtensions(skin);
    if (std::find(accepted.begin(), accepted.end(), extension) == accepted.end()) {
        throw PreviewFailure(std::string(texts::kUnsupportedFormat));
    }
    ensurePrivateDirectory(folder);
    const std::string target = folder + "/" + newFileUuid() + "." + extension;
    try {
        copyFile(path, target);
    } catch (const core::Cancelled&) {
        throw;
    } catch (const PreviewFailure&) {
        throw;
    } catch (...) {
        throw PreviewFailure(std::string(texts::kCopyFailed));
    }
    return PreviewDocument { name, target };
}

} // namespace osu::preview
