#pragma once

#include <QString>

#include <string_view>

// The files the program keeps beside its settings, written and removed whole (an autostart entry,
// a countdown's file on Remove), held to every rule the settings file is held to: each folder
// reached by the store's walk, every link judged by its owner (StorePath.h), every change made
// relative to the folder's descriptor. Each failure is an ERegistryException with its cause.

// Whether a regular file stands at path, reached as a save would reach it.
bool WholeFileExists(const QString &path);

// Makes the folders missing on the way (as a save does), then replaces the file at path with
// contents in one checked step (FileReplace.h): on any failure the old file, or none, stays.
// Fails with "Failed to write '%s'".
void WriteWholeFile(const QString &path, std::string_view contents);

// Removes the name path ends in from its folder: a link is removed as a link, never what it leads
// to. Nothing there (or no folder) is nothing to do. Fails with "Failed to remove '%s'".
void RemoveEntry(const QString &path);
