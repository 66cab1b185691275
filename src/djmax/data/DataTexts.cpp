/*
 * Builds the user-facing messages that carry a value; the fixed ones are constants in the header.
 */
#include "djmax/data/DataTexts.h"

#include "core/TextFormat.h"

namespace djmax::texts {

std::string archiveUnavailable(int status)
{
    return core::format("V-ARCHIVE 服务暂不可用（HTTP %d）", { status });
}

std::string recordsUpdated(int count)
{
    // Starts with the shared constant so that matching on the prefix keeps working: a count of 3
    // gives "更新 3 条".
    return std::string(kRecordsUpdatedPrefix) + core::format("%d 条", { count });
}

std::string preferencesKeptAs(const std::string& problem, const std::string& keptFile)
{
    return problem + "，已改用默认设置；原文件已另存为 " + keptFile;
}

std::string preferencesNotMoved(const std::string& problem)
{
    return problem + "，已暂时使用默认设置；原文件无法移开，设置暂不能保存";
}

} // namespace djmax::texts
