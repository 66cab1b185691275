#pragma once

#include "djmax/ui/b100/B100Input.h"

#include <cstdint>
#include <string_view>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

/// The B100 input of key mode `mode` from the module's state; pure. Fails with InvalidState
/// "请先获取当前键数的成绩" without a snapshot of the mode, with InvalidArgument
/// "成绩分组资料不完整，请刷新成绩后重试" when any record lacks its NEW flag or DJ POWER, and with
/// InvalidArgument "当前没有可生成的B100成绩" when both halves of the board are empty.
[[nodiscard]] B100Input b100Input(const AppData& data, std::int32_t mode, std::string_view archiveBase);

} // namespace djmax::ui
