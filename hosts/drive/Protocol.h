// The driver's text form: one command a line, and one line of JSON in answer (docs/drive.md).
// A command that is refused changes nothing, and the next one is served as usual.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace drive {

class Driver;

// The answer has no line end.
std::string execute(Driver& driver, std::string_view line);
// Until the input ends or the application has quit.
void serve(Driver& driver, std::istream& commands, std::ostream& answers);
// For a game that cannot run: every command is answered with this error, until the input ends.
void refuseAll(std::string_view error, std::istream& commands, std::ostream& answers);

} // namespace drive
