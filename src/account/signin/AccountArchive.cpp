/*
 * Counts entry data against a cap before handing it to the zip writer.
 */
#include "account/signin/AccountArchive.h"

#include "account/signin/SignInTexts.h"
#include "core/Failure.h"

namespace account::signin {

AccountArchive::AccountArchive(const std::string& path, std::int64_t cap)
    : writer_(path)
    , cap_(cap)
{
}

void AccountArchive::add(std::string_view name, core::ByteView data)
{
    // A refused entry stays counted, so later adds throw too; a total equal to the cap passes.
    total_ += static_cast<std::int64_t>(data.size());
    if (total_ > cap_) {
        throw core::InvalidArgument(std::string(texts::kExportTooLarge));
    }
    writer_.add(name, data);
}

} // namespace account::signin
