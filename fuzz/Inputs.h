#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// The input cut at each NUL byte into at most `count` pieces (the last keeps any further NULs);
/// missing pieces are empty. Targets that read several replies take them so.
inline std::vector<std::string_view> pieces(std::string_view text, std::size_t count)
{
    std::vector<std::string_view> out;
    while (out.size() + 1 < count) {
        const std::size_t cut = text.find('\0');
        if (cut == std::string_view::npos) {
            break;
        }
        out.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    out.push_back(text);
    out.resize(count);
    return out;
}

/// `text` with every run directive "@@<count>*<byte>@@" replaced by `count` copies of the byte,
/// the whole kept within `cap` bytes: a short input stands for a reply as large as the services
/// may send (2 MiB of "<", 256 KiB of bytes that are not UTF-8), so faults that need size are in
/// reach of inputs the fuzzer can mutate. The dictionaries in fuzz/dictionaries offer such runs.
inline std::string expandRuns(std::string_view text, std::size_t cap)
{
    std::string out;
    while (!text.empty() && out.size() < cap) {
        const std::size_t open = text.find("@@");
        if (open == std::string_view::npos) {
            break;
        }
        out.append(text.substr(0, std::min(open, cap - out.size())));
        text.remove_prefix(open + 2);
        std::size_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        const std::size_t digits = static_cast<std::size_t>(end - text.data());
        if (error != std::errc() || digits == 0 || text.size() < digits + 4 || text[digits] != '*'
            || text.substr(digits + 2, 2) != "@@") {
            // Not a directive: the "@@" is plain text.
            out.append("@@", std::min<std::size_t>(2, cap - std::min(cap, out.size())));
            continue;
        }
        out.append(std::min(count, cap - std::min(cap, out.size())), text[digits + 1]);
        text.remove_prefix(digits + 4);
    }
    out.append(text.substr(0, cap - std::min(cap, out.size())));
    out.resize(std::min(out.size(), cap));
    return out;
}

} // namespace fuzz
