#include "djmax/data/RefreshFailure.h"

#include "djmax/data/ArchiveException.h"

#include "core/Failure.h"
#include "core/NetworkFailure.h"

namespace djmax {

std::string refreshFailureText(const std::exception& failure)
{
    if (const auto* archive = dynamic_cast<const ArchiveException*>(&failure)) {
        return archive->message();
    }
    // JSON decoding failures are argument failures too.
    if (dynamic_cast<const core::InvalidArgument*>(&failure) != nullptr) {
        return std::string(REFRESH_INCOMPATIBLE);
    }
    switch (core::networkFailure(failure)) {
    case core::NetworkFailure::HOST:
        return "无法连接 V-ARCHIVE，请检查网络或 DNS";
    case core::NetworkFailure::TIMEOUT:
        return "V-ARCHIVE 请求超时，请稍后重试";
    case core::NetworkFailure::SSL:
        return "安全连接失败，请检查网络与系统时间";
    case core::NetworkFailure::IO:
        return "网络请求失败，请检查网络后重试";
    case core::NetworkFailure::OTHER:
        break;
    }
    return "刷新失败";
}

} // namespace djmax
