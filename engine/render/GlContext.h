// Numbers the GL contexts of the process, from 1. A GL name is good only under the number that it was made
// under: after that it must be neither used nor deleted, since it may by then name something else.
#pragma once

namespace engine {

unsigned contextNumber();
void noteNewContext();

} // namespace engine
