/*
 * Holds store behaviour as data and replays it: a case is a named list of steps, and the runner
 * carries them out in order on objects it gets from the given opener. Objects sit in numbered
 * slots, so a case can close one and open another to see what was kept, or hold several at once. A
 * slot must be opened before it is written, updated or read. The first wrong read or exception
 * ends the case.
 */
#pragma once

#include "core/SettingsStore.h"

#include <memory>
#include <string>
#include <vector>

// What every per-user store must do, as a table of cases that runs against each of them (the
// store in memory and the settings file): steps on settings objects opened on the settings key,
// and what the reads give.
struct StoreStep
{
    // The table fills these fields by position, so their order matters, and fields left out take
    // their defaults: {S::Update} commits object 0, {S::Update, 1} commits object 1.
    enum Op { Open, Write, Update, Read, Close } op;
    int object = 0; // which of the case's settings objects
    std::string section = {}, ident = {};
    std::string value = {}; // Write: the value; Read: the default
    std::string expected = {};
};

struct StoreCase
{
    const char *name;
    std::vector<StoreStep> steps;
};

inline const std::vector<StoreCase> &StoreCases()
{
    using S = StoreStep;
    // Cases count on starting with an empty store: values left by an earlier case would turn the
    // expected defaults into wrong reads. In the last case the length 15 covers 7 characters, the
    // zero and 7 more; without it the string would already stop at the zero.
    static const std::vector<StoreCase> cases{
        {"AnEmptyStoreGivesTheDefaults",
         {{S::Open},
          {S::Read, 0, "data", "date", "0", "0"},
          {S::Read, 0, "data", "title", "Tallimar", "Tallimar"}}},
        {"ASavedPairIsReadBackByTheNextObject",
         {{S::Open},
          {S::Write, 0, "data", "date", "36526.5"},
          {S::Write, 0, "data", "title", "Launch"},
          {S::Update},
          {S::Close},
          {S::Open, 1},
          {S::Read, 1, "data", "date", "0", "36526.5"},
          {S::Read, 1, "data", "title", "Tallimar", "Launch"}}},
        // The fault: the second save merged into what the object read before its first save.
        {"AnObjectThatSavesTwiceKeepsBothSaves",
         {{S::Open},
          {S::Write, 0, "data", "date", "1"},
          {S::Update},
          {S::Write, 0, "data", "title", "Second"},
          {S::Update},
          {S::Open, 1},
          {S::Read, 1, "data", "date", "0", "1"},
          {S::Read, 1, "data", "title", "Tallimar", "Second"}}},
        {"ALaterSaveReplacesBothValues",
         {{S::Open},
          {S::Write, 0, "data", "date", "1"},
          {S::Write, 0, "data", "title", "First"},
          {S::Update},
          {S::Close},
          {S::Open, 1},
          {S::Write, 1, "data", "date", "2"},
          {S::Write, 1, "data", "title", "Second"},
          {S::Update, 1},
          {S::Open, 2},
          {S::Read, 2, "data", "date", "0", "2"},
          {S::Read, 2, "data", "title", "", "Second"}}},
        {"WritesWithoutUpdateAreNotKept",
         {{S::Open},
          {S::Write, 0, "data", "date", "1"},
          {S::Close},
          {S::Open, 1},
          {S::Read, 1, "data", "date", "0", "0"}}},
        {"NamesMatchWithoutRegardToLetterCase",
         {{S::Open},
          {S::Write, 0, "DATA", "Date", "5"},
          {S::Update},
          {S::Open, 1},
          {S::Read, 1, "data", "date", "0", "5"},
          {S::Write, 1, "data", "date", "6"},
          {S::Update, 1},
          {S::Open, 2},
          {S::Read, 2, "Data", "DATE", "0", "6"}}},
        {"ValuesComeBackExactly",
         {{S::Open},
          {S::Write, 0, "data", "title", "  a; b, c = \"d\" \\ # [e] @x  "},
          {S::Write, 0, "data", "date", ""},
          {S::Update},
          {S::Open, 1},
          {S::Read, 1, "data", "title", "", "  a; b, c = \"d\" \\ # [e] @x  "},
          {S::Read, 1, "data", "date", "0", ""}}},
        {"AStringEndsAtItsFirstZero",
         {{S::Open},
          {S::Write, 0, "data", "date", std::string("36526.5\0garbage", 15)},
          {S::Update},
          {S::Open, 1},
          {S::Read, 1, "data", "date", "0", "36526.5"}}},
    };
    return cases;
}

// Runs a case against a store; returns what went wrong, or nothing.
inline std::string RunStoreCase(const StoreCase &c, const SettingsOpener &open)
{
    // Slots 0 to 3, all empty at first. A larger number makes at() throw outside the try block, so
    // a mistake in the table is not reported as a failure of the store.
    std::vector<std::unique_ptr<TCustomIniFile>> objects(4);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const StoreStep &step = c.steps[i];
        std::unique_ptr<TCustomIniFile> &object = objects.at(step.object);
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        try {
            switch (step.op) {
            case StoreStep::Open:
                object = open(SettingsKey);
                break;
            case StoreStep::Write:
                object->WriteString(step.section, step.ident, step.value);
                break;
            case StoreStep::Update:
                object->UpdateFile();
                break;
            case StoreStep::Read: {
                // The value field serves as the default here, so a read expecting something else,
                // such as default "0" and expected "36526.5", shows that the text came from the
                // store.
                const std::string read = object->ReadString(step.section, step.ident, step.value);
                if (read != step.expected)
                    return where + "read '" + read + "', expected '" + step.expected + "'";
                break;
            }
            case StoreStep::Close:
                // Destroys the object without an update, so writes staged since its last one must
                // be lost.
                object.reset();
                break;
            }
        } catch (const std::exception &error) {
            return where + "failed: " + error.what();
        }
    }
    return {};
}
