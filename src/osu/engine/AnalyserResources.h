#pragma once

#include <string_view>

// What the analysis page may load and where it may go: its files come only from the app's own
// "analyser/" folder through the "qzosu" scheme.

namespace osu::engine {

/// Whether `path` (the URL's fully decoded path without its leading "/") may be served: it starts
/// with "analyser/" and none of its "/"-separated pieces is empty, "." or "..", or holds a
/// backslash or a NUL.
[[nodiscard]] bool isAnalyserPath(std::string_view path);

/// The content type of a served file by the extension of `path` (the text after its last ".",
/// lower-cased): "text/html", "text/javascript" (js, mjs), "application/wasm",
/// "application/json", "text/plain" (md, txt), else "application/octet-stream".
[[nodiscard]] std::string_view analyserContentType(std::string_view path);

/// Whether the page may navigate to a URL of `scheme` and `host`: only "qzosu://localhost".
[[nodiscard]] bool allowsAnalyserNavigation(std::string_view scheme, std::string_view host);

/// Whether the page may load anything of `scheme` (lower case): its own scheme, "data" and "blob".
[[nodiscard]] bool allowsAnalyserRequest(std::string_view scheme);

} // namespace osu::engine
