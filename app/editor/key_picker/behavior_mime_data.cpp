/*
 * Puts a behavior into drag data as its raw form's compact JSON under a private MIME type, and
 * reads it back, giving null for data that is missing, malformed or carries a type code this build
 * does not know.
 */
#include "editor/key_picker/behavior_mime_data.h"

#include "model/behavior/behavior_type.h"

#include <QMimeData>

#include <nlohmann/json.hpp>

#include <exception>

namespace korvane {

QMimeData* newBehaviorMimeData(const Behavior& behavior)
{
    auto* data = new QMimeData;
    const std::string json = behaviorRawFromBehavior(behavior).toJson().dump();
    data->setData(behaviorMimeType, QByteArray::fromStdString(json));
    return data;
}

BehaviorPtr behaviorFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(behaviorMimeType))
        return nullptr;
    // Parsing and fromJson can throw; any std::exception becomes null instead of reaching the
    // caller.
    try {
        const auto json = nlohmann::ordered_json::parse(data->data(behaviorMimeType).toStdString());
        const BehaviorRaw raw = BehaviorRaw::fromJson(json);
        // Another build's type code would silently become undefined: refuse it instead.
        if (!behaviorTypeFromCode(raw.id()))
            return nullptr;
        return Behavior::fromRaw(raw);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace korvane
