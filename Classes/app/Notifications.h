// The name of every notification of the game, but for those that stay inside the jigsaw mode.
// A notification carries no object unless its comment names one.
#pragma once

namespace notice {

// The application and its one scene
inline constexpr char gameJoinBackground[] = "game_join_background";
inline constexpr char gameJoinForeground[] = "game_join_foreground";
inline constexpr char notifyLanguage[] = "notify_language";
inline constexpr char stopLight[] = "stop_light";
inline constexpr char touchBegin[] = "touch_begin";
inline constexpr char startOutTimer[] = "start_out_timer"; // a touch has ended, anywhere
inline constexpr char touchEnabled[] = "touch_enabled";    // any object allows touches, none blocks them

// Consent
inline constexpr char gdprReward[] = "notification_gdpr_reward";   // the prompt was closed
inline constexpr char powerReward[] = "notification_power_reward"; // QxInfo: the rotate powers granted

// The course of a game
inline constexpr char score[] = "score"; // QxInt: the points of a move
inline constexpr char over[] = "over";
inline constexpr char revive[] = "revive";
inline constexpr char replay[] = "replay"; // may carry the posting dialog
inline constexpr char challengeFinish[] = "challenge_finish";
inline constexpr char toturialFinish[] = "toturial_finish";
inline constexpr char toturialSkip[] = "toturial_skip";

// The tray's pieces
inline constexpr char refreshCell[] = "refresh_cell"; // test again which pieces fit
inline constexpr char cellJumpFinish[] = "cell_jump_finish";
inline constexpr char rotateCellStart[] = "rotate_cell_start"; // a piece begins its quarter turn
inline constexpr char rotateCellEnd[] = "rotate_cell_end";

// The star box
inline constexpr char addCollectStar[] = "add_collect_star"; // the star's node
inline constexpr char startCollectStar[] = "start_collect_star";
inline constexpr char flyGold[] = "fly_gold"; // the box button, tagged with the power won

// The powers
inline constexpr char powerUsing[] = "power_using";          // the power button
inline constexpr char powerUseCancel[] = "power_use_cancel"; // the power button
inline constexpr char powerRefreshItem[] = "power_refresh_item";
inline constexpr char startRotateCell[] = "start_rotate_cell"; // the rotate power is switched on
inline constexpr char stopRotateCell[] = "stop_rotate_cell";
inline constexpr char useRotateFinish[] = "use_rotate_finish";
inline constexpr char refreshCells[] = "refresh_cells"; // the refresh power asks for a new deal
inline constexpr char powerBombUsing[] = "power_bomb_using";
inline constexpr char powerBombUsed[] = "power_bomb_used";
inline constexpr char powerBombClose[] = "power_bomb_close";
inline constexpr char bombTouchMove[] = "bomb_touch_move";   // the bomb
inline constexpr char bombTouchEnd[] = "bomb_touch_end";     // the bomb
inline constexpr char bombClearCells[] = "bomb_clear_cells"; // the bomb
inline constexpr char bombPlayBomb[] = "bomb_play_bomb";
inline constexpr char bombPlayOrigin[] = "bomb_play_origin";

// Coins, the shop and the lucky spin
inline constexpr char updateCoin[] = "update_coin";
inline constexpr char updateHomeCoin[] = "update_home_coin";
inline constexpr char updateHomeClaimCoin[] = "update_home_claim_coin";
inline constexpr char gameItemPurchase[] = "game_item_purchase";
inline constexpr char clearPurchaseInfo[] = "clear_purchase_info";
inline constexpr char hideShopLayer[] = "hide_shop_layer";
inline constexpr char closeLuckySpin[] = "close_lucky_spin";

// The daily challenge and the events
inline constexpr char updateAchievementInfos[] = "update_achievement_infos";
inline constexpr char activityUpdateSucc[] = "activity_update_succ";
inline constexpr char activityUpdateFail[] = "activity_update_fail";
inline constexpr char activityUpdateFinish[] = "activity_update_finish";
inline constexpr char activityGameOver[] = "msg_activity_game_over";
inline constexpr char eventTargetUpdate[] = "msg_event_target_update"; // QxInfo: the goal code
inline constexpr char eventNext[] = "notification_event_next";

} // namespace notice
