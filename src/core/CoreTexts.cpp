#include "core/CoreTexts.h"

#include "core/DecimalText.h"

namespace core::texts {

std::string releaseRateLimited(const std::string& source)
{
    return source + " 请求受限，请稍后重试";
}

std::string releaseMissing(const std::string& source)
{
    return source + " 暂无可用发布版本";
}

std::string releaseUnavailable(const std::string& source, std::int32_t status)
{
    return source + " 暂不可用（HTTP " + decimalText(status) + "）";
}

std::string updateCheckTimedOut(const std::string& source)
{
    return source + " 检查超时，请稍后重试";
}

std::string updateCheckFailed(const std::string& source)
{
    return source + " 检查失败，请检查网络后重试";
}

} // namespace core::texts
