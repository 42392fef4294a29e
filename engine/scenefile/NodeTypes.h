// The node types of scene files.
#pragma once

namespace engine {

class Node;
class SceneValue;

// A node of the description's type, set up from the members that belong to that type. One whose font or
// particle file is missing is a plain node, so that the rest of the scene still shows.
Node* createTypedNode(const SceneValue& description);

} // namespace engine
