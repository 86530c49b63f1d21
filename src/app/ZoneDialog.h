#pragma once

#include <optional>
#include <string>

class QWidget;

// Asks which zone a countdown keeps its moment in, from the zones the system knows, typing
// filtering them; "Local time" first. The chosen zone's name, "" for local time; none when the
// person cancels.
std::optional<std::string> AskZone(QWidget *parent, const std::string &current);
