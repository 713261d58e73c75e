/*
 * Parses JSON text into an ordered_json through the library's SAX interface, refusing oversized
 * text before parsing and over-deep nesting while parsing. OrderedBuilder keeps a stack of
 * pointers to the open containers. Each value is stored as the root, appended to the innermost
 * array, or written into the entry that key() has just appended to the innermost object. When an
 * object ends, its repeated keys are folded with one sort. Library parse errors are rethrown, so
 * readJson either returns the whole value or throws.
 */
#include "model/json_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/json_read_error.h"

namespace korvane {

namespace {

using Json = nlohmann::ordered_json;

// Builds the value from the parser's events. Keys are appended without looking for an earlier
// entry; repeated keys are folded once per object, when it ends, by sorting its keys.
class OrderedBuilder {
public:
    explicit OrderedBuilder(std::size_t maxDepth)
        : maxDepth_(maxDepth)
    {
    }

    // Call only after sax_parse returns; the root is moved out.
    Json take() { return std::move(root_); }

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(Json::number_integer_t value) { return place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return place(value); }
    bool string(Json::string_t& value) { return place(std::move(value)); }
    bool binary(Json::binary_t& value) { return place(Json::binary(value)); }

    bool start_object(std::size_t) { return open(Json::object()); }
    // The entry starts with a null placeholder, which the next value event fills through add's
    // back().second.
    bool key(Json::string_t& key)
    {
        stack_.back()->get_ref<Json::object_t&>().emplace_back(std::move(key), nullptr);
        return true;
    }
    bool end_object()
    {
        foldRepeatedKeys(stack_.back()->get_ref<Json::object_t&>());
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array()
    {
        stack_.pop_back();
        return true;
    }

    // Throwing the library's own exception rather than returning false passes its type and message
    // on to readJson's caller.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

private:
    template <class Value>
    Json* add(Value&& value)
    {
        if (stack_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            auto& array = parent.get_ref<Json::array_t&>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        // key() has just added the entry this value belongs to.
        Json& slot = parent.get_ref<Json::object_t&>().back().second;
        slot = Json(std::forward<Value>(value));
        return &slot;
    }

    template <class Value>
    bool place(Value&& value)
    {
        add(std::forward<Value>(value));
        return true;
    }

    bool open(Json&& container)
    {
        // The check counts containers that are already open, so with maxDepth 64 the 64th nested
        // container opens and the 65th throws.
        if (stack_.size() >= maxDepth_)
            throw JsonLimitError("the JSON text is nested deeper than " + std::to_string(maxDepth_) + " levels");
        // Only the innermost container grows, so the pointers to the outer ones stay valid.
        stack_.push_back(add(std::move(container)));
        return true;
    }

    // The first entry of a key keeps its place and takes the value of the last one.
    static void foldRepeatedKeys(Json::object_t& object)
    {
        const std::size_t count = object.size();
        if (count < 2)
            return;
        auto* entries = object.data();
        std::vector<std::uint32_t> order(count);
        for (std::size_t i = 0; i < count; ++i)
            order[i] = static_cast<std::uint32_t>(i);
        // Ties on the key are broken by index, so each run of equal keys lists its entries in
        // written order and the run's first element is the entry written first.
        std::sort(order.begin(), order.end(), [entries](std::uint32_t a, std::uint32_t b) {
            const int byKey = entries[a].first.compare(entries[b].first);
            return byKey != 0 ? byKey < 0 : a < b;
        });
        std::vector<bool> dropped;
        std::size_t runStart = 0;
        // Each later duplicate moves its value into the run's first entry in written order, so the
        // last one wins: {"a":1,"b":2,"a":3} sorts to [0,2,1], entry 0 takes 3 and entry 2 is
        // dropped, giving {"a":3,"b":2}. The drop flags are allocated only once a duplicate is
        // found.
        for (std::size_t i = 1; i < count; ++i) {
            if (entries[order[i]].first != entries[order[runStart]].first) {
                runStart = i;
                continue;
            }
            if (dropped.empty())
                dropped.assign(count, false);
            entries[order[runStart]].second = std::move(entries[order[i]].second);
            dropped[order[i]] = true;
        }
        if (dropped.empty())
            return;
        // Rebuilding the object here is possible because every container inside it has already
        // ended, so no pointer on the stack points into its entries.
        Json::object_t kept;
        kept.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!dropped[i])
                kept.emplace_back(entries[i].first, std::move(entries[i].second));
        }
        object = std::move(kept);
    }

    std::size_t maxDepth_;
    Json root_;
    std::vector<Json*> stack_;
};

} // namespace

Json readJson(std::string_view text, const JsonReadLimits& limits)
{
    // The size check runs before any parsing, so an oversized text is refused on its length alone.
    if (text.size() > limits.maxBytes)
        throw JsonLimitError("the JSON text is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) + " bytes this reader accepts");
    OrderedBuilder builder(limits.maxDepth);
    Json::sax_parse(text, &builder);
    return builder.take();
}

} // namespace korvane
