#pragma once

#include <array>
#include <cstddef>

/// Every text of the game, by its slot in the text table. A text means the same in every language.
///
/// No text holds a placeholder: a screen joins fragments and numbers, and a fragment carries the blank that parts it
/// from its number. A line break is "\r".
enum class Text {
    // The mine, the tabs and the title menu
    PickaxeShopTitle = 1,  ///< "More expensive pickaxes can mine better metals"
    InUse = 2,
    AutoSell = 3,
    MiningBonusAfterCount = 4,  ///< " mining bonus"
    EmptyDig = 5,               ///< "Empty"
    Play = 6,
    Sell = 7,
    SellAll = 8,
    AutoSellAtGoodPrice = 9,
    AutoSellAtAnyPrice = 10,
    WorkersBeforeCount = 11,  ///< "Workers ("
    WorkersHaveEarned = 12,   ///< "have earned for you"
    Dig = 13,
    WorkerHasEarned = 14,     ///< "has earned for you "
    OfflineReportTitle = 15,  ///< "While you were away, your workers mined for you:"

    // The restart panel and the prestige page
    Reset = 16,
    ResetExplanation = 17,           ///< what a reset takes, gives and leaves alone
    NewCrystalsAfterCount = 18,      ///< "new"
    CrystalBonusBeforePercent = 19,  ///< closed by CrystalBonusAfterPercent
    Cancel = 20,
    Loading = 21,
    Prestige = 22,
    HowToGetCrystals = 23,
    CrystalBalance = 24,  ///< "Now you have:"
    GoToPrestige = 25,
    EverythingUpgraded = 26,
    PickaxeNumberValue = 27,  ///< "Pickaxe number: "
    FreeWorkersValue = 28,    ///< "Free workers: "
    SpeedValue = 29,          ///< "Speed (seconds): "
    CardStartingMoney = 30,
    CardStartingPickaxe = 31,
    CardFreeWorkers = 32,
    CardWorkerSpeed = 33,
    CardPickaxePrices = 34,
    CardMiningPerClick = 35,
    CheaperBeforeFactor = 50,    ///< empty in English: room for another word order; begins a prestige card's line
    MiningBonusValue = 51,       ///< "Mining bonus: +"
    CheaperAfterFactor = 52,     ///< " times cheaper"
    CrystalShareBefore = 58,     ///< "+1% crystals"
    CrystalShareAfter = 59,      ///< empty: room for another word order
    NeedToEarnBeforeMoney = 60,  ///< "You need to earn "
    NeedToEarnAfterMoney = 61,   ///< "more to get: \r "

    // Gifts, runes and the pickaxe shop
    FreeBonusMetals = 74,
    YouHaveGot = 75,     ///< "You've got:"
    ChanceValue = 76,    ///< "Chance: "
    QuantityValue = 77,  ///< "Quantity: +"
    CardBonusMetalChance = 78,
    AdvertNotAvailable = 79,  ///< "... Try again or check your internet connection."
    FusionTitle = 81,
    InsertionTitle = 82,
    AltarsTitle = 83,
    Fuse = 85,
    Instantly = 86,
    Insert = 87,
    TakeOut = 88,
    MiningMultiplier = 89,
    PickaxeHasRune = 90,
    BasicMining = 91,
    ChanceOfMining = 92,
    Gift = 93,
    NextGiftIn = 94,  ///< before the time left
    SelectRune = 95,  ///< "Select"
    RuneShopTitle = 96,
    RuneShopTip = 97,
    Price = 98,
    RunesHubTitle = 99,
    BuyRuneSet = 100,     ///< "Buy"
    RunesReceived = 101,  ///< "You've got the following runes:"
    BuyNewRunes = 102,
    NotEnoughRunesToFuse = 103,
    GoToRuneSelection = 104,
    BuyOnePickaxe = 105,
    BuyMaxPickaxes = 106,
    NotEnoughCrystals = 107,
    YouHaveOnly = 108,
    MissingBeforeCount = 109,  ///< "You need: "
    MissingAfterCount = 110,   ///< " more"

    // How to play, hidden pickaxes and tooltips
    HowToPlay = 115,
    HelpMine = 116,
    HelpWorkers = 117,
    HelpUpgrades = 118,
    HelpSell = 119,
    HiddenPickaxesBeforeCount = 122,  ///< empty in English: room for another word order
    HiddenPickaxesAfterCount = 123,   ///< " old pickaxes are hidden. Show them?"
    Show = 124,
    TooltipHire = 134,
    TooltipFusion = 135,
    TooltipInsertion = 136,
    TooltipAltars = 137,
    TooltipEssences = 138,

    // Altars and rune sets
    NoRunesYet = 150,
    UpgradeAltar = 151,
    AltarLevel = 152,         ///< "Level: "
    ValueNow = 153,           ///< "Now:"
    ValueAfterUpgrade = 154,  ///< "After upgrade:"
    CreateAltar = 155,
    ValueAfterCreation = 156,  ///< "After creation:"
    WaterAltar = 159,
    EarthAltar = 160,
    LightningAltar = 161,
    WindAltar = 162,
    LavaAltar = 163,
    IceAltar = 164,
    IronAltar = 165,
    FireAltar = 166,
    MoonAltar = 167,
    WaterAltarEffect = 168,
    EarthAltarEffect = 169,
    LightningAltarEffect = 170,
    WindAltarEffect = 171,
    LavaAltarEffect = 172,
    IceAltarEffect = 173,
    IronAltarEffect = 174,
    FireAltarEffect = 175,
    MoonAltarEffect = 176,
    PriceWithoutDiscount = 180,
    BonusPrice = 181,
    PayNormalPrice = 182,
    YouHaveInStock = 183,  ///< "You have: ", before runes or essences
    PayDiscountPrice = 184,
    BuySameSetAgain = 185,
    Close = 186,
    CrystalsLeftBeforeCount = 187,   ///< "Crystals: "
    CrystalsLeftAfterCount = 188,    ///< " left"
    CrystalBonusAfterPercent = 189,  ///< "% for each crystal)."
    IceBonus = 190,                  ///< "Bonus: ", before the Ice altar's extra crystals
    IncludingBonuses = 191,          ///< follows MiningMultiplier
    NotEnoughRunes = 192,
    NotEnoughEssences = 193,
    NotEnoughRunesAndEssences = 194,

    // Notices
    LockedUntilEighthPickaxe = 195,
    LockedUntilThousandCrystals = 196,
    WhatsNewTitle = 197,
    WhatsNewList = 198,
    Credits = 202,
    MobileVersionOffer = 204,
    GoToMobileVersion = 205,  ///< Russian only
    KeepPlayingHere = 206,    ///< Russian only
    CardBonusMetalQuantity = 207,
    NoAdvertNow = 208,
    AdvertFailedToLoad = 209,
    AdvertNotFinished = 210,
    OreAfterAmount = 225,  ///< "ore"
    WaitPlease = 227,
    CardEssenceMining = 228,

    // The special shop
    SpecialShop = 229,
    CoinBalance = 230,  ///< "You have: "
    GetCoins = 231,
    GetCoinsTitle = 232,  ///< "Choose an offer"
    UpgradesTab = 233,
    Details = 235,
    LocationTab = 236,
    SelectBackground = 237,  ///< "Select"
    NotEnoughCoins = 238,
    ConfirmPurchaseQuestion = 239,
    AlreadyOwned = 240,  ///< "You have it!"
    BasicTheme = 241,
    TropicalJungle = 242,
    RockyTerrain = 243,
    ForestMeadow = 244,
    MushroomMine = 245,
    NorthernCamp = 246,
    CrystalMine = 247,
    SpareBackground = 248,  ///< Russian only; not shown yet
    CrystalPack = 251,      ///< the four packs are Russian only
    EssencePack = 252,
    RunePack = 253,
    MoneyBag = 254,
    CrystalPackDetails = 261,  ///< these three are Russian only; not shown yet
    EssencePackDetails = 262,
    RunePackDetails = 263,
    ConfirmPurchase = 271,  ///< "Buy"
    CancelPurchase = 272,   ///< "Cancel"
    AboutEssences = 273,
    FreeCoins = 274,  ///< "3 – FREE"
    MagicLanterns = 291,
    CuteKitty = 292,
    ToolBox = 293,
    EnchantedEssence = 294,
    ObservationTower = 295,
    Excavator = 296,
    BigMagnet = 297,
    SiblingGame = 298,  ///< "Halvercrest"
    MagicLanternsDetails = 301,
    CuteKittyDetails = 302,
    ToolBoxDetails = 303,
    EnchantedEssenceDetails = 304,
    ObservationTowerDetails = 305,
    ExcavatorDetails = 306,
    BigMagnetDetails = 307,
    SiblingGameDetails = 308,
    BasicThemeDetails = 311,
    TropicalJungleDetails = 312,
    RockyTerrainDetails = 313,
    ForestMeadowDetails = 314,
    MushroomMineDetails = 315,
    NorthernCampDetails = 316,
    CrystalMineDetails = 317,
    InstallNow = 332,
    Installed = 333,
    PercentSign = 340,  ///< "%", with what the language sets between it and its number

    // The units of a countdown, each after its number: the gift's "11h 5m 9s" and a rune's wait, "0min 9sec"
    GiftHoursAfterCount = 341,
    GiftMinutesAfterCount = 342,
    GiftSecondsAfterCount = 343,
    WaitMinutesAfterCount = 344,
    WaitSecondsAfterCount = 345,

    /// CheaperBeforeFactor within an altar's line, after "Now:", where a language may write it in lower case
    CheaperBeforeFactorAfterColon = 346,
};

/// The texts that come in families, each found by its member's number.
namespace texts {

constexpr Text counted_from(Text first, int steps) {
    return static_cast<Text>(static_cast<int>(first) + steps);
}

/// Altars count from 1 to 9.
constexpr Text altar_name(int altar) {
    return counted_from(Text::WaterAltar, altar - 1);
}
constexpr Text altar_effect(int altar) {
    return counted_from(Text::WaterAltarEffect, altar - 1);
}

/// Prestige cards count from 1 to 9.
constexpr Text card_name(int card) {
    constexpr std::array kNames{
        Text::CardStartingMoney,    Text::CardStartingPickaxe,    Text::CardFreeWorkers,
        Text::CardWorkerSpeed,      Text::CardPickaxePrices,      Text::CardMiningPerClick,
        Text::CardBonusMetalChance, Text::CardBonusMetalQuantity, Text::CardEssenceMining,
    };
    return kNames.at(static_cast<std::size_t>(card - 1));
}

/// The special shop's items count from 0 to 7.
constexpr Text item_name(int item) {
    return counted_from(Text::MagicLanterns, item);
}
constexpr Text item_details(int item) {
    return counted_from(Text::MagicLanternsDetails, item);
}

/// The tiles of the shop's second shelf count from 0 to 7. The last four have no caption in any language.
constexpr Text pack_name(int tile) {
    return counted_from(Text::CrystalPack, tile);
}

/// Mine backgrounds count from 0 to 6.
constexpr Text background_name(int background) {
    return counted_from(Text::BasicTheme, background);
}
constexpr Text background_details(int background) {
    return counted_from(Text::BasicThemeDetails, background);
}

}  // namespace texts
