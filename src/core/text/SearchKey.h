#pragma once

#include <string>
#include <string_view>

namespace core::text {

/// The one normalisation of every song search: NFKC, full lower case, then only the UTF-16
/// units that are letters or digits. "Ｏｎｅ Ｔｗｏ！" gives "onetwo".
[[nodiscard]] std::string searchKey(std::string_view text);

} // namespace core::text
