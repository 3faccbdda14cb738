/*
 * Reads installation settings from JSON and lays them over the values already held, refusing
 * whatever it does not know. merge parses the whole text first, then hands each top-level member
 * to the branch or helper for its key, which checks the type before it assigns. A refusal is a
 * std::runtime_error that quotes the key, and mergeFile puts the path in front of it. useServer
 * overwrites the same three bases that the "endpoints" member sets, so the later call wins.
 */
#include "Game/shell/Settings.h"

#include "engine/files/Files.h"

#include <json/json.h>

#include <memory>
#include <stdexcept>

namespace pipwall {
namespace {

// Puts the key in quotes before the complaint, as in: "textureKey" must be 32 hexadecimal digits.
[[noreturn]] void refuse(const std::string& key, const std::string& complaint)
{
    throw std::runtime_error('"' + key + "\" " + complaint);
}

std::string textOf(const Json::Value& value, const std::string& key)
{
    if (!value.isString())
        refuse(key, "must be a text");
    return value.asString();
}

Json::Value::Members membersOf(const Json::Value& value, const std::string& key)
{
    if (!value.isObject())
        refuse(key, "must be an object");
    return value.getMemberNames();
}

std::string asHttpBase(const std::string& address, const std::string& key)
{
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        refuse(key, "must be an http:// or https:// address");
    // Callers append a path straight to the base, so a missing final slash is added here.
    return address.ends_with('/') ? address : address + '/';
}

void mergeEndpoints(Settings& settings, const Json::Value& endpoints)
{
    // Maps each name in the document to the field it fills. A new endpoint needs a row here, or
    // its name is refused.
    const std::map<std::string, std::string*> bases = {{"packageConfig", &settings.packageConfigBase},
                                                       {"gameServer", &settings.gameServerBase},
                                                       {"resourceStore", &settings.resourceStoreBase}};
    for (const std::string& name : membersOf(endpoints, "endpoints")) {
        if (!bases.contains(name))
            refuse(name, "is not an endpoint");
        // An empty text skips the address check and is stored as it is, so a later document can
        // clear a base set by an earlier one.
        const std::string address = textOf(endpoints[name], name);
        *bases.at(name) = address.empty() ? address : asHttpBase(address, name);
    }
}

void mergeTextureKey(Settings& settings, const std::string& digits)
{
    constexpr std::size_t WORD_DIGITS = 8;
    // Four words of 8 digits make 32. Both checks come before the loop, so a refused key leaves
    // the old one whole and std::stoul meets nothing but hexadecimal digits.
    if (digits.size() != WORD_DIGITS * settings.textureKey.size() ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        refuse("textureKey", "must be 32 hexadecimal digits");
    // Digits 0 to 7 fill word 0, digits 8 to 15 word 1, and so on; "0000001f" becomes 31.
    for (std::size_t i = 0; i < settings.textureKey.size(); ++i)
        settings.textureKey[i] = std::stoul(digits.substr(i * WORD_DIGITS, WORD_DIGITS), nullptr, 16);
}

Json::Value parseDocument(const std::string& json)
{
    Json::Value document;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // An array or a bare value is valid JSON too, but merge needs member names, so only an object
    // passes.
    if (!reader->parse(json.data(), json.data() + json.size(), &document, nullptr) || !document.isObject())
        throw std::runtime_error("not a JSON object");
    return document;
}

} // namespace

Settings& Settings::shared()
{
    static Settings settings;
    return settings;
}

void Settings::merge(const std::string& json)
{
    const Json::Value document = parseDocument(json);
    // Members take effect one by one: those handled before a refused one keep their new values.
    for (const std::string& key : document.getMemberNames()) {
        const Json::Value& value = document[key];
        if (key == "appVersion") {
            appVersion = textOf(value, key);
        } else if (key == "endpoints") {
            mergeEndpoints(*this, value);
        } else if (key == "textureKey") {
            mergeTextureKey(*this, textOf(value, key));
        } else if (key == "adPositions") {
            // Roles are set singly, so a role that the document leaves out keeps its earlier id.
            for (const std::string& role : membersOf(value, key))
                adPositions[role] = textOf(value[role], role);
        } else {
            refuse(key, "is not a setting");
        }
    }
}

void Settings::mergeFile(const std::string& path)
{
    const std::optional<std::string> json = readFile(path);
    if (!json)
        throw std::runtime_error("cannot read " + path);
    try {
        merge(*json);
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

void Settings::useServer(const std::string& base)
{
    // The address is checked once, before the first assignment, so a refused one changes none of
    // the three. It also serves as the key, since there is no other name to quote.
    packageConfigBase = gameServerBase = resourceStoreBase = asHttpBase(base, base);
}

} // namespace pipwall
