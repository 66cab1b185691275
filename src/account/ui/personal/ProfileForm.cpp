#include "account/ui/personal/ProfileForm.h"

#include "account/ui/personal/PersonalPreferences.h"
#include "account/ui/personal/PersonalTexts.h"

#include "account/backup/BackupProtocol.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"
#include "ui/design/TextLimit.h"

namespace account::ui::personal::profile_form {

std::string nameField(std::string_view typed)
{
    return design::limitUtf16(typed, kNameUnits);
}

std::string qqField(std::string_view typed)
{
    std::string digits;
    for (const char c : typed) {
        if (c >= '0' && c <= '9' && digits.size() < kQqDigits) {
            digits += c;
        }
    }
    return digits;
}

std::string nameCounter(std::string_view name)
{
    return std::to_string(core::text::utf16Length(name)) + "/32";
}

std::string nameToSave(std::string_view name)
{
    const std::string_view trimmed = core::text::trim(name);
    return trimmed.empty() ? PersonalTexts::defaultName().toStdString() : std::string(trimmed);
}

bool qqValid(std::string_view qq)
{
    return qq.empty() || account::backup::isQqNumber(qq);
}

bool hasChanges(std::string_view name, std::string_view qq, const PersonalPreferences& stored)
{
    return nameToSave(name) != stored.profileName || qq != stored.qq;
}

} // namespace account::ui::personal::profile_form
