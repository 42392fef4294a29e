/*
 * Changes nodes that are already built: it swaps a sprite's shader program, puts a progress node
 * in the place of a loading bar, and runs a beam of light through a clip node shaped by a stencil.
 * The functions share no state; an earlier shine is found again by its child name.
 */
#include "framework/ui/NodeEffects.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"

using namespace engine;
using namespace engine::act;

namespace kelbu {

namespace {

constexpr char kShineName[] = "slash_node";

ClipNode* replaceShineClip(Node* node, SpriteFrame* outline) {
    // Without this, repeated calls would pile up shines. It takes the earlier light away too, so a
    // pointer returned by an earlier call must not be used any more.
    if (Node* earlier = node->getChildByName(kShineName))
        earlier->removeFromParent();
    Sprite* stencil = Sprite::create(outline);
    stencil->setPosition(node->size().middle());
    ClipNode* clip = ClipNode::create(stencil);
    clip->setAlphaThreshold(0.95f);
    clip->setName(kShineName);
    node->addChild(clip);
    return clip;
}

} // namespace

void setSpriteGray(Sprite* sprite, bool gray) {
    if (sprite)
        sprite->setProgram(gray ? programs().find(shaders::kGray) : nullptr);
}

ProgressNode* replaceBarToVertical(LoadingBar* bar, SpriteFrame* frame) {
    if (bar && !frame)
        frame = bar->frame();
    if (!bar || !frame || !bar->parent())
        return nullptr;
    ProgressNode* vertical = ProgressNode::createBar(Sprite::create(frame), {1, 0}, {0, 1});
    vertical->setAnchor(bar->anchor());
    vertical->setPercent(bar->percent());
    // Parent, position and order are read before the bar is removed, as it may not outlive that.
    // Its name and tag are not carried over, so callers should keep the returned node.
    bar->parent()->add(vertical, bar->position(), bar->zOrder());
    bar->removeFromParent();
    return vertical;
}

Sprite* createSlashOnNode(Node* node, std::string_view stencilFrame, std::string_view lightFrame,
                          float sweepTime, float blinkTime, bool repeat, float pauseAfter,
                          float delayBefore) {
    SpriteFrame* outline = frames().picture(stencilFrame);
    SpriteFrame* beam = frames().picture(lightFrame);
    if (!node || !outline || !beam)
        return nullptr;

    // For a 200 by 100 node and a 40 by 50 beam, the light runs from (-100, 50) to (140, 50) at
    // scale 2.
    const Vec2 middle = node->size().middle();
    const Vec2 start{-middle.x, middle.y};
    const Vec2 end{middle.x + beam->size().width, middle.y};
    Sprite* light = replaceShineClip(node, outline)->add(Sprite::create(beam), start);
    light->setScale(node->height() / beam->size().height);
    light->setOpacity(0);

    // The move to the start brings a repeating light back while it is invisible; in the first
    // round it only takes time. Both waits belong to every round, which lasts delayBefore + 3 *
    // blinkTime + sweepTime + pauseAfter.
    Action* sweep = sequence(wait(delayBefore), moveTo(blinkTime, start), fadeIn(blinkTime),
                             moveTo(sweepTime, end), fadeOut(blinkTime), wait(pauseAfter));
    light->run(repeat ? forever(sweep) : sweep);
    return light;
}

} // namespace kelbu
