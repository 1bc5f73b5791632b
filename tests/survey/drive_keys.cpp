/* drive_keys.cpp - the expected keys of one drive, and the attribute keys
 * of a results text by their form. */
#include "drive_keys.h"

#include <regex>

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

const char *Flag(bool set) { return set ? "1" : "0"; }

/* Writes a key as the profile writer does: a key already there keeps its
 * place and takes the new value. */
void Write(Keys *keys, const std::string &name, const std::string &value)
{
    for (auto &key : *keys) {
        if (key.first == name) {
            key.second = value;
            return;
        }
    }
    keys->emplace_back(name, value);
}

} // namespace

DriveKeys DriveKeys::Interface(const char *version, bool identify, bool commandSet) const
{
    DriveKeys next = *this;
    const std::string n = std::to_string(drive_);
    next.interface_ = {{"szDrv" + n + "_SMARTVersion", version},
                       {"bDrv" + n + "_SuppsSMARTIdentComnd", Flag(identify)},
                       {"bDrv" + n + "_SuppsSMARTComndSet", Flag(commandSet)}};
    return next;
}

DriveKeys DriveKeys::Capabilities(bool offlineCollection, bool selfTest) const
{
    DriveKeys next = *this;
    const std::string n = std::to_string(drive_);
    next.capabilities_ = {{"bDrive" + n + "_OffLineDataCollection", Flag(offlineCollection)},
                          {"bDrive" + n + "_SelfTestImplemented", Flag(selfTest)}};
    return next;
}

DriveKeys DriveKeys::Verdict(bool thresholdExceeded) const
{
    DriveKeys next = *this;
    next.verdict_ = {{"bDrive" + std::to_string(drive_) + "_PredictiveFailures",
                      Flag(thresholdExceeded)}};
    return next;
}

DriveKeys DriveKeys::Attribute(int id, const char *method, int value, int threshold,
                               Outcome outcome, AttributeClass attributeClass) const
{
    DriveKeys next = *this;
    const std::string drive = "Drive" + std::to_string(drive_);
    const std::string attribute = drive + "_Atr" + std::to_string(id) + "_";
    const bool failed = outcome == Outcome::Failed;
    const bool preFailure = attributeClass == AttributeClass::PreFailure;
    Keys *keys = &next.attributes_;
    Write(keys, "dw" + attribute + "AtrID", std::to_string(id));
    Write(keys, "sz" + attribute + "UpdMeth", method);
    Write(keys, "dw" + attribute + "Value", std::to_string(value));
    Write(keys, "dw" + attribute + "Threshold", std::to_string(threshold));
    Write(keys, "sz" + attribute + "Status", failed ? "Failed" : "Passed");
    Write(keys, "b" + attribute + (preFailure ? "ExcdgDesLife" : "PredDataLoss"), Flag(failed));
    if (failed)
        Write(keys, "b" + drive + (preFailure ? "_ExcdgDesLife" : "_PredictingDataLoss"), "1");
    return next;
}

DriveKeys DriveKeys::Unavailable() const
{
    DriveKeys next = *this;
    next.available_ = false;
    return next;
}

std::string DriveKeys::Text() const
{
    Keys keys;
    for (const Keys *part : {&interface_, &capabilities_, &verdict_, &attributes_})
        for (const auto &key : *part)
            Write(&keys, key.first, key.second);
    Write(&keys, "bDrive" + std::to_string(drive_) + "_SmartInfoAvailable", Flag(available_));

    std::string text;
    for (const auto &key : keys)
        text += key.first + "=" + key.second + "\n";
    return text;
}

std::vector<std::string> AttributeKeyNames(const std::string &keys, const std::string &field)
{
    static const std::regex form("(dw|sz|b)Drive[0-9]+_Atr[0-9]+_([A-Za-z]+)");
    std::vector<std::string> names;
    size_t start = 0;
    while (start < keys.size()) {
        size_t end = keys.find('\n', start);
        if (end == std::string::npos)
            end = keys.size();
        const std::string line = keys.substr(start, end - start);
        const std::string name = line.substr(0, line.find('='));
        std::smatch parts;
        if (std::regex_match(name, parts, form) && (field.empty() || parts[2] == field))
            names.push_back(name);
        start = end + 1;
    }
    return names;
}
