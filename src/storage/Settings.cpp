/*
 * Turns the settings into the JSON object the stores keep, and back. toMap writes the fields under
 * fixed lower-case keys, and toPlainMap builds on it and takes the three secrets out. fromMap
 * reads either form, handing textOr the default of each text, so the secrets a plain map lacks
 * come out as the factory ones. A field added to one direction has to be added to the other, or it
 * is lost on a round trip.
 */
#include "storage/Settings.h"

namespace tuneloft {

const char *const Settings::kDefaultAdminKey = "482731";
const char *const Settings::kDefaultUserKey = "615824";
const char *const Settings::kDefaultTvModePassword = "tvaccess";

Json Settings::toMap() const
{
    Json j = Json::object();
    j["primarythemecolor"] = qint64(primarythemecolor);
    j["adminkey"] = utf8(adminkey);
    j["userkey"] = utf8(userkey);
    j["tvmodepassword"] = utf8(tvmodepassword);
    j["tvmodeport"] = utf8(tvmodeport);
    j["tabletctrlbarglow"] = tabletctrlbarglow;
    j["searchmethod"] = utf8(searchmethod);
    j["pagesize"] = utf8(pagesize);
    j["sorting"] = utf8(sorting);
    j["sessionmsg"] = utf8(sessionmsg);
    return j;
}

Json Settings::toPlainMap() const
{
    Json j = toMap();
    j.erase("adminkey");
    j.erase("userkey");
    j.erase("tvmodepassword");
    return j;
}

Settings Settings::fromMap(const Json &map)
{
    const Settings d;
    Settings s;
    const qint64 colour = json::integer(json::member(map, "primarythemecolor"), "primarythemecolor");
    // Keeps the low 32 bits: 4278238420 gives 0xFF00BCD4, and so does the negative -16728876.
    s.primarythemecolor = quint32(colour);
    s.adminkey = json::textOr(map, "adminkey", d.adminkey);
    s.userkey = json::textOr(map, "userkey", d.userkey);
    s.tvmodepassword = json::textOr(map, "tvmodepassword", d.tvmodepassword);
    s.tvmodeport = json::textOr(map, "tvmodeport", d.tvmodeport);
    auto glow = map.find("tabletctrlbarglow");
    s.tabletctrlbarglow = glow == map.end() ? false : json::boolean(*glow, "tabletctrlbarglow");
    s.searchmethod = json::textOr(map, "searchmethod", d.searchmethod);
    s.pagesize = json::textOr(map, "pagesize", d.pagesize);
    s.sorting = json::textOr(map, "sorting", d.sorting);
    s.sessionmsg = json::textOr(map, "sessionmsg", d.sessionmsg);
    return s;
}

} // namespace tuneloft

#include "moc_Settings.cpp"
