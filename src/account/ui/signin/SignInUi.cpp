#include "SignInUi.h"

#include "DesktopExportSaveChooser.h"

#include "account/AccountService.h"
#include "account/signin/AccountExport.h"

#include "core/ServiceOrigin.h"

#include <QQmlEngine>

namespace account::ui {

SignInUi::SignInUi(QObject* parent)
    : QObject(parent)
{
}

SignInUi::~SignInUi() = default;

SignInUi* SignInUi::of(QQmlEngine& engine)
{
    auto* existing = engine.findChild<SignInUi*>(QString(), Qt::FindDirectChildrenOnly);
    return existing != nullptr ? existing : new SignInUi(&engine);
}

ExportSaveChooser& SignInUi::saveChooser()
{
    if (!saveChooser_) {
        saveChooser_ = std::make_unique<DesktopExportSaveChooser>(qobject_cast<QQmlEngine*>(parent()));
    }
    return *saveChooser_;
}

void SignInUi::setSaveChooser(std::unique_ptr<ExportSaveChooser> chooser)
{
    saveChooser_ = std::move(chooser);
}

std::string SignInUi::exportDirectory() const
{
    return exportDirectory_.empty() ? signin::accountExportDirectory() : exportDirectory_;
}

std::string SignInUi::extraCaFile() const
{
    return extraCaFile_ ? *extraCaFile_ : core::extraCaFileFromEnvironment().value_or(std::string());
}

std::string SignInUi::serviceOrigin() const
{
    return service_ != nullptr ? service_->transport().baseUrl() : std::string();
}

} // namespace account::ui
