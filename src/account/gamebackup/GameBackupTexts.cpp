#include "account/gamebackup/GameBackupTexts.h"

#include "core/DecimalText.h"

namespace account::gamebackup {

std::string syncedMessage(std::size_t histories, std::size_t snapshots, std::int32_t conflicts, bool qqPending)
{
    std::string message = core::decimalText(static_cast<std::int64_t>(histories)) + "条成长记录、"
        + core::decimalText(static_cast<std::int64_t>(snapshots)) + "个键数成绩已同步";
    if (conflicts >= 1) {
        message += "；" + core::decimalText(conflicts) + " 条同次记录有差异，保留本机，云端副本可导出";
    }
    message += qqPending ? std::string("；QQ号待选择") : "；" + std::string(kQqSynced);
    return message;
}

} // namespace account::gamebackup
