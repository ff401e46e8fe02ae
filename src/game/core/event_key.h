#pragma once

#include <QString>

namespace zg {

class PageBase;
struct FindWordParam;
struct FinishLevelParam;
struct ProgressEvent;
enum class AdAddress;
enum class BattlePassConsume;

/// A key of the event bus. Its type is the signature of its handlers, so a wrong payload does not compile.
template <class... Payload>
struct Event {
  int value;
};

namespace EventKey {

inline constexpr Event<> E_LevelStartAnimFinish{0};
inline constexpr Event<> E_RefreshPropsActiveState{1};
inline constexpr Event<const FinishLevelParam&> FinishLevel{2};
inline constexpr Event<bool, bool> MaxMainLevelChange{3};  ///< skipByRemoteData, skipByCompensate
inline constexpr Event<const FindWordParam&> FindWord{4};
inline constexpr Event<int, int> E_UseProp{5};                 ///< prop id, coins paid
inline constexpr Event<int> E_SwipeWrongWord{6};               ///< wrong swipes in a row
inline constexpr Event<const QString&> E_FinishDailyLevel{7};  ///< play date of the puzzle
inline constexpr Event<bool> E_ShowOrHideSoloRewardBar{8};
inline constexpr Event<> UnlockEndlessLevel{9};
inline constexpr Event<> E_GetServerTimeSuccess{10};
inline constexpr Event<> E_CheckServerTimeSuccess{11};
inline constexpr Event<qint64> E_RecieveServerTime{12};  ///< server time in milliseconds
inline constexpr Event<const QString&> E_ShowGift{13};   ///< product id
inline constexpr Event<float> PaySuccess{14};
inline constexpr Event<> E_ShowLimitGiftTip{15};
inline constexpr Event<> E_RemoveGift{16};
inline constexpr Event<bool> E_IsShowGift{17};
inline constexpr Event<int> E_ChangeTheme{18};  ///< theme id
inline constexpr Event<int> E_UnlockTheme{19};  ///< theme id
inline constexpr Event<int> CostGold{20};       ///< coins spent
inline constexpr Event<> E_RefreshGoldCount{21};
inline constexpr Event<const QString&, PageBase*> E_PageBeginOpen{22};   ///< page name, page
inline constexpr Event<const QString&, PageBase*> E_PageOpened{23};      ///< page name, page
inline constexpr Event<const QString&, PageBase*> E_PageBeginClose{24};  ///< page name, page
inline constexpr Event<const QString&, PageBase*> E_PageClosed{25};      ///< page name, page
inline constexpr Event<const QString&> E_AfCallBack{26};                 ///< attribution data
inline constexpr Event<> E_PlayerTagChange{27};
inline constexpr Event<> E_HotUpdateIapCfg{28};
inline constexpr Event<int> E_UpdateTourPlayingScore{29};  ///< tournament score
inline constexpr Event<bool> E_ApplicationFocus{30};       ///< has focus
inline constexpr Event<> E_DailyLevelUnlocked{31};
inline constexpr Event<bool> E_DailySpyglassFinished{32};  ///< a swiped letter lay on a readable answer
inline constexpr Event<> E_RemoveAD{33};
inline constexpr Event<> E_ADConfigChange{34};
inline constexpr Event<AdAddress> E_ADVideoStartPlay{35};
inline constexpr Event<AdAddress> E_ADVideoGetReward{36};
inline constexpr Event<bool> E_ADInterStartShow{37};  ///< shown after a passed level
inline constexpr Event<> E_ADVideoStateChange{38};
inline constexpr Event<AdAddress> E_AD_Video_Closed{39};
inline constexpr Event<bool> E_IsShowLeagueBtn{40};
inline constexpr Event<> E_TourSelfCellEnable{41};
inline constexpr Event<> E_TourNoNetworkEnable{42};
inline constexpr Event<> E_TourRefreshLeaderboardContent{43};
inline constexpr Event<> E_RefreshInfoName{44};
inline constexpr Event<> E_RefreshInfoList{45};
inline constexpr Event<> E_RefreshInfoHeadIcon{46};
inline constexpr Event<> E_StartPropConsumeTask{47};
inline constexpr Event<> E_TourCreate{48};
inline constexpr Event<int, int> E_TourFinish{49};  ///< score, rank
inline constexpr Event<> E_TourGetSore{50};
inline constexpr Event<> E_TourStateChanged{51};
// 52 and 53 are reserved.
inline constexpr Event<const QString&, bool> E_AnswerFlyAndShowFinish{54};  ///< answer, all answers found
inline constexpr Event<> E_GiftTipsShake{55};
inline constexpr Event<const QString&> E_FB_LOGIN_SUCCESS{56};  ///< token
inline constexpr Event<> E_FB_LOGIN_FAILED{57};
inline constexpr Event<> E_FB_GET_FB_INFO{58};
inline constexpr Event<> E_FB_GET_FB_PIC{59};
inline constexpr Event<> E_FB_LOGOUT{60};
inline constexpr Event<> E_FIREBASE_SYNC_SUCCESS{61};
inline constexpr Event<> E_GUIDE_TOUR_START{62};
inline constexpr Event<> E_GUIDE_TOUR_CUP{63};
inline constexpr Event<> E_GUIDE_TOUR_CHANGENAME{64};
inline constexpr Event<> E_GUIDE_INFO_CHANGENAME{65};
inline constexpr Event<> E_LOADED_ONLINE_DB{66};
inline constexpr Event<> E_AchivimentSystemInitOk{67};
inline constexpr Event<int> E_AchivimentStartUp{68};  ///< mission id
inline constexpr Event<int, const QString&, float> E_AchivimentFirstDoing{
    69};  ///< mission id, title text id, progress from 0 to 1
inline constexpr Event<const ProgressEvent&> E_AchivimentProgress{70};
inline constexpr Event<int, const QString&> E_AchivimentComplete{71};  ///< mission id, title text id
inline constexpr Event<int> E_AchivimentOutDateRemove{72};             ///< mission id
inline constexpr Event<> E_AchivimentSystemShutDown{73};
inline constexpr Event<int> E_AchivimentRewarded{74};  ///< mission id
inline constexpr Event<> E_TournamentSeasonSystemStartUpSuccess{75};
inline constexpr Event<int> E_TournamentSeasonCrownCellEnter{76};  ///< cell index
inline constexpr Event<> E_ExchangeSuccess{77};
inline constexpr Event<> E_RankListUploadData{78};
inline constexpr Event<> E_RankListFBLoginedGetFBLeaderboard{79};
inline constexpr Event<> E_HeadFrameCheckTask{80};
inline constexpr Event<> E_RefreshHeadFrameIcon{81};
inline constexpr Event<> E_RefreshHeadFrameFirebaseData{82};
inline constexpr Event<> E_WheelInitFinish{83};
inline constexpr Event<> E_HeadFrameFlyFinish{84};
inline constexpr Event<> E_BattlePassCheck{85};
inline constexpr Event<> E_BattlePassLevelPassCheck{86};
inline constexpr Event<> E_BattlePassInitFinish{87};
inline constexpr Event<BattlePassConsume> E_BattlePassConsumeDailyRight{88};
inline constexpr Event<bool> E_BattlePassRefresData{89};
inline constexpr Event<> E_HeadIconCheckTask{90};
inline constexpr Event<> E_PersonalTreasureChestInitFinish{91};
inline constexpr Event<int, int> E_PropTaskProgress{92};  ///< prop id, amount
inline constexpr Event<> E_PropTaskProgress_UIView{93};
inline constexpr Event<bool> E_IsShowPropTaskBtn{94};     ///< show
inline constexpr Event<bool> E_IsPlayAniPropTaskBtn{95};  ///< task completed
inline constexpr Event<> E_RefreshHomeUI{96};

// The game's life, which the shared layer tells and the features hear.
inline constexpr Event<int> E_ApplicationTick{97};  ///< seconds since the last tick; every few seconds once started
inline constexpr Event<> E_ApplicationReload{98};   ///< back after so long a pause that the game reloads
inline constexpr Event<> E_ApplicationResume{99};   ///< back after a pause short enough for the game to go on

// What the player's record (game/data) tells the features that own the rest.
inline constexpr Event<bool, bool> LevelBooked{100};  ///< a daily level, a new main or endless level
inline constexpr Event<> EndlessLevelBooked{101};     ///< raised before `LevelBooked`
inline constexpr Event<> LevelSkipped{102};           ///< raised after `MaxMainLevelChange`
inline constexpr Event<> NoMoney{103};                ///< a payment in coins or frame coins was refused
inline constexpr Event<> BeesUsed{104};               ///< also when there were too few

// What the top bar tells of the player's taps.
inline constexpr Event<bool> E_ShopChosenInTopBar{105};  ///< on the shop button, else on the gift tip

inline constexpr int kCount = 106;

}  // namespace EventKey
}  // namespace zg
