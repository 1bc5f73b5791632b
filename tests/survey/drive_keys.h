/* drive_keys.h - the INI result keys the survey tests expect of one drive,
 * composed from its parts, and the attribute keys picked out of a results
 * file by their exact form.
 *
 * DriveKeys writes the parts in the order the survey writes them (docs/
 * reference/ini-results.md, "order"): the interface keys (NT family), the
 * two capability keys, the verdict, the attribute keys in slot order, and
 * last bDrive%i_SmartInfoAvailable. A table case names only the parts its
 * drive has; a key the survey writes for every drive belongs here, once.
 * Text() is what SurveyTest::IniReport gives: "name=value\n" per key in the
 * order of the file, where a key written again keeps its first place and
 * takes the later value, as the profile writer does. */
#ifndef TALVIDRA_TESTS_DRIVE_KEYS_H
#define TALVIDRA_TESTS_DRIVE_KEYS_H

#include <string>
#include <utility>
#include <vector>

enum class Outcome { Passed, Failed };
/* The class of an attribute (WalkAttributes in survey/attribute_walk.h). */
enum class AttributeClass { Advisory, PreFailure };

class DriveKeys {
public:
    explicit DriveKeys(int drive) : drive_(drive) {}

    /* NT family: szDrv%i_SMARTVersion and the driver's two capability flags. */
    DriveKeys Interface(const char *version, bool identify, bool commandSet) const;
    /* bDrive%i_OffLineDataCollection and bDrive%i_SelfTestImplemented. */
    DriveKeys Capabilities(bool offlineCollection, bool selfTest) const;
    /* bDrive%i_PredictiveFailures. */
    DriveKeys Verdict(bool thresholdExceeded) const;
    /* The five keys and the class flag of one attribute slot (the English
     * status text), and the drive's failure key of its class when it failed. */
    DriveKeys Attribute(int id, const char *method, int value, int threshold, Outcome outcome,
                        AttributeClass attributeClass) const;
    /* bDrive%i_SmartInfoAvailable=0; without it the drive's data was found. */
    DriveKeys Unavailable() const;

    std::string Text() const;

private:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    int drive_;
    Keys interface_, capabilities_, verdict_, attributes_;
    bool available_ = true;
};

/* The names of the per-attribute keys in results text ("name=value\n"
 * lines): those of the form <type>Drive<n>_Atr<id>_<field> (the formats of
 * module/survey/attribute_report.cpp), with this field when one is given.
 * Other keys that merely hold "_Atr" are not among them. */
std::vector<std::string> AttributeKeyNames(const std::string &keys,
                                           const std::string &field = std::string());

#endif
