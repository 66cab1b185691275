#include "ui/platform/ShippedComponents.h"

#include "ui/platform/PlatformTexts.h"

#include "core/Failure.h"
#include "core/json/ObjectReader.h"
#include "core/json/Parser.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

ShippedComponent decodeComponent(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "ShippedComponent");
    ShippedComponent component { r.required<std::string>("name"), r.required<std::string>("version"),
        r.required<std::string>("licence"), r.required<std::string>("licenceFile"), r.required<std::string>("role"),
        r.nullable<std::string>("source"), r.optionalList("areas", core::json::read<std::string>) };
    // The file is opened below "licenses/": a name that climbs out or names a folder is refused.
    const std::string& file = component.licenceFile;
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file == "."
        || file == "..") {
        throw core::InvalidArgument("Failed requirement.");
    }
    return component;
}

} // namespace

std::vector<ShippedComponent> parseShippedComponents(std::string_view document)
{
    const core::json::Value root = core::json::parse(document);
    const core::json::ObjectReader r(root, "ShippedComponents");
    return r.requiredList("components", decodeComponent);
}

std::vector<ShippedComponent> componentsOf(const std::vector<ShippedComponent>& components, std::string_view area)
{
    std::vector<ShippedComponent> credited;
    for (const ShippedComponent& component : components) {
        if (std::find(component.areas.begin(), component.areas.end(), area) != component.areas.end()) {
            credited.push_back(component);
        }
    }
    return credited;
}

std::vector<LicenseDocument> componentLicenses(
    const std::vector<ShippedComponent>& components, const ShippedTextReader& reader)
{
    std::vector<LicenseDocument> documents;
    documents.reserve(components.size());
    for (const ShippedComponent& component : components) {
        std::string path = "licenses/" + component.licenceFile;
        documents.push_back(
            { component.name + " · " + component.licence, [reader, path = std::move(path)] { return reader(path); } });
    }
    return documents;
}

std::string componentsNote(const std::vector<ShippedComponent>& components)
{
    if (components.empty()) {
        return {};
    }
    std::string names;
    std::vector<std::string> licences;
    for (const ShippedComponent& component : components) {
        names += (names.empty() ? "" : "、") + component.name;
        if (std::find(licences.begin(), licences.end(), component.licence) == licences.end()) {
            licences.push_back(component.licence);
        }
    }
    std::string licenceNames;
    for (const std::string& licence : licences) {
        licenceNames += (licenceNames.empty() ? "" : "、") + licence;
    }
    return PlatformTexts::componentsSummary(names, licenceNames);
}

} // namespace ui
