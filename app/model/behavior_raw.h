/*
 * Stores a binding as the four integers the keyboard uses and gives it value semantics:
 * copy-on-change with... methods, default equality, hashing, JSON and text. The std::hash
 * specialisation forwards to hash(), so the type can key unordered containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// One binding of a key or of a macro step as the keyboard stores it. All zero is the
// undefined behavior (an empty key position).
class BehaviorRaw {
public:
    // All fields are zero, which is the undefined behavior.
    BehaviorRaw() = default;
    BehaviorRaw(std::int64_t id, std::int64_t reserved, std::int64_t parameter1, std::int64_t parameter2)
        : id_(id)
        , reserved_(reserved)
        , parameter1_(parameter1)
        , parameter2_(parameter2)
    {
    }

    static BehaviorRaw fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    std::int64_t id() const { return id_; }
    std::int64_t reserved() const { return reserved_; }
    std::int64_t parameter1() const { return parameter1_; }
    std::int64_t parameter2() const { return parameter2_; }

    // Each with... method copies the other three fields and replaces one, leaving this object
    // unchanged.
    BehaviorRaw withId(std::int64_t id) const { return {id, reserved_, parameter1_, parameter2_}; }
    BehaviorRaw withReserved(std::int64_t reserved) const { return {id_, reserved, parameter1_, parameter2_}; }
    BehaviorRaw withParameter1(std::int64_t parameter1) const { return {id_, reserved_, parameter1, parameter2_}; }
    BehaviorRaw withParameter2(std::int64_t parameter2) const { return {id_, reserved_, parameter1_, parameter2}; }

    // Compares all four fields, which are the same fields that hash() mixes in.
    bool operator==(const BehaviorRaw&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t id_ = 0;
    std::int64_t reserved_ = 0;
    std::int64_t parameter1_ = 0;
    std::int64_t parameter2_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const BehaviorRaw& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::BehaviorRaw> {
    std::size_t operator()(const korvane::BehaviorRaw& value) const { return value.hash(); }
};
