#include "djmax/data/steam/SteamFailureText.h"

#include "djmax/data/steam/SteamHttpException.h"

#include "core/DecimalText.h"
#include "core/NetworkFailure.h"

namespace djmax {

std::string steamFailureText(const std::exception_ptr& failure) noexcept
{
    try {
        if (failure != nullptr) {
            try {
                std::rethrow_exception(failure);
            } catch (const SteamHttpException& http) {
                if (http.status() == 429) {
                    return "Steam 请求频繁，请稍后重试";
                }
                return "Steam 暂不可用（" + core::decimalText(http.status()) + "）";
            } catch (...) {
            }
        }
        switch (core::networkFailure(failure)) {
        case core::NetworkFailure::TIMEOUT:
            return "Steam 请求超时，请稍后重试";
        case core::NetworkFailure::HOST:
        case core::NetworkFailure::SSL:
        case core::NetworkFailure::IO:
            return "暂时无法连接 Steam，请检查网络";
        case core::NetworkFailure::OTHER:
            break;
        }
        return "Steam 资料暂不可用，请稍后重试";
    } catch (...) {
        return {};
    }
}

} // namespace djmax
