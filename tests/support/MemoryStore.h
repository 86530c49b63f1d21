#pragma once

#include "core/Errors.h"
#include "core/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A per-user store in memory, with the store's rules (names match without regard to letter case,
// a string ends at its first zero character, writes are kept together by UpdateFile), that can be
// told to fail at any of its steps. Tests of the load and the save use it where the file is not
// what they test.
struct MemoryStore
{
    struct Value
    {
        std::string text;
        bool isText = true;
        bool readable = true;
    };
    std::map<std::string, std::map<std::string, Value>> sections; // names in lower case
    std::string openedKey;
    int live = 0;
    bool cannotCreateSection = false;
    std::string cannotSet; // the value name whose write fails
    bool commitFails = false;
    std::vector<std::string> calls; // "open KEY", "write SECTION/IDENT=VALUE", "update", in order

    static std::string Lower(std::string name)
    {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    }

    Value &At(const std::string &section, const std::string &ident)
    {
        return sections[Lower(section)][Lower(ident)];
    }

    class Ini : public TCustomIniFile
    {
    public:
        explicit Ini(MemoryStore &store) : store_(store) { ++store_.live; }
        ~Ini() override { --store_.live; }
        Ini(const Ini &) = delete;
        Ini &operator=(const Ini &) = delete;

        std::string ReadString(const std::string &section, const std::string &ident,
                               const std::string &defaultValue) override
        {
            const auto s = store_.sections.find(Lower(section));
            if (s == store_.sections.end())
                return defaultValue;
            const auto v = s->second.find(Lower(ident));
            if (v == s->second.end())
                return defaultValue;
            if (!v->second.readable)
                throw ERegistryException(FailedToGetData, ident);
            if (!v->second.isText)
                throw ERegistryException(InvalidDataType, ident);
            const std::string &text = v->second.text;
            return text.substr(0, text.find('\0'));
        }

        void WriteString(const std::string &section, const std::string &ident,
                         const std::string &value) override
        {
            store_.calls.push_back("write " + section + "/" + ident + "=" + value);
            if (store_.cannotCreateSection)
                throw ERegistryException(FailedToCreateKey, section);
            if (store_.cannotSet == ident)
                throw ERegistryException(FailedToSetData, ident);
            staged_.push_back({section, ident, value});
        }

        void UpdateFile() override
        {
            store_.calls.push_back("update");
            if (staged_.empty())
                return;
            if (store_.commitFails)
                throw ERegistryException(FailedToSetData, staged_.front().ident);
            for (const Staged &s : staged_)
                store_.At(s.section, s.ident) = Value{s.value};
            staged_.clear();
        }

    private:
        struct Staged
        {
            std::string section, ident, value;
        };
        MemoryStore &store_;
        std::vector<Staged> staged_; // kept only by UpdateFile, all together
    };

    SettingsOpener Opener()
    {
        return [this](const std::string &key) {
            openedKey = key;
            calls.push_back("open " + key);
            return std::make_unique<Ini>(*this);
        };
    }
};
