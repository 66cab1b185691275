#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// Header fields of a reply, in the order they arrived. Names compare without regard to ASCII case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    explicit HttpHeaders(std::vector<Field> fields)
        : fields_(std::move(fields))
    {
    }

    /// The value of the first field named `name`, if any.
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const;

    [[nodiscard]] const std::vector<Field>& fields() const { return fields_; }

    void add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    void clear() { fields_.clear(); }

    friend bool operator==(const HttpHeaders&, const HttpHeaders&) = default;

private:
    std::vector<Field> fields_;
};

} // namespace core
