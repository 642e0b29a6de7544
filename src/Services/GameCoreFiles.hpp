/*
 * Holds the file names of the shared media as the default values of members, and notes each in a
 * list at the same moment. The groups derive from FileGroup, whose helpers build a name through
 * the static functions of GameCoreFiles, store it and return a copy for the member. Constructing a
 * GameCoreFiles therefore fills the lists that allPictures() and allSounds() later join. The
 * overlays of multiMap() stand apart: their names are computed from a number on request.
 */
#pragma once

#include <string>
#include <vector>

namespace quenzy {

/// The names of the shared pictures and sounds, grouped by the screen that uses them. All lie in the
/// resource folder. Plain data, so that the media baker can read it too.
struct GameCoreFiles {
    using File = std::string;

    // The folder is only the first part of the name, yet it tells files apart: the small logo of
    // the help, info and option screens is three files, one for each folder.
    static File picture(std::string_view folder, std::string_view name);
    static File sound(std::string_view folder, std::string_view name);
    /// The engine's sounds `<stem>1` to `<stem><count>`.
    static std::vector<File> numberedSounds(std::string_view stem, int count);

    /// Every picture and every sound below, each once.
    std::vector<File> allPictures() const;
    std::vector<File> allSounds() const;

    /// A group of names that notes each one as it is named, so that the lists of every file are not
    /// kept by hand beside the names.
    class FileGroup {
    public:
        // In the order in which the members are declared, repeats included: doubleUp holds the
        // name of its button glow twice.
        const std::vector<File>& pictures() const { return pictures_; }
        const std::vector<File>& sounds() const { return sounds_; }

    protected:
        // The qualified call reaches the static builder; without the qualifier the name would find
        // this function again and recurse without end. The result is returned by value, so the
        // member keeps its own copy and does not depend on the vector, which moves its strings as
        // it grows.
        File picture(std::string_view folder, std::string_view name) {
            return pictures_.emplace_back(GameCoreFiles::picture(folder, name));
        }
        File sound(std::string_view folder, std::string_view name) {
            return sounds_.emplace_back(GameCoreFiles::sound(folder, name));
        }
        // The whole series is noted in sounds_ and also returned, so that the member can be
        // indexed while allSounds() still sees each file.
        std::vector<File> numberedSounds(std::string_view stem, int count) {
            std::vector<File> files = GameCoreFiles::numberedSounds(stem, count);
            sounds_.insert(sounds_.end(), files.begin(), files.end());
            return files;
        }

    private:
        // As members of the base class, both vectors are constructed before the members of a
        // derived group, whose initialisers append to them. Changing a member afterwards does not
        // change these lists.
        std::vector<File> pictures_;
        std::vector<File> sounds_;
    };

    // A picture that holds the frames of an animation in cells of one size.
    struct Sheet {
        File image;
        int cellWidth;
        int cellHeight;
        int frameCount;
    };

    // A new picture needs only a member that is initialised through picture(). A name written as a
    // plain string would work for its user but be in no list, so allPictures() would miss it.
    struct : FileGroup {
        File buttonSpin = picture("GameCore", "spin");
        File buttonWin = picture("GameCore", "win");
        File buttonBet = picture("GameCore", "bet");
        File buttonLinebet = picture("GameCore", "linebet");
        File buttonCredit = picture("GameCore", "credit");
        File coinmeter = picture("GameCore", "coinmeter");
        File slider = picture("GameCore", "slider");
        File winlinemeter = picture("GameCore", "winlinemeter");
        // The folder follows the file and not the group: this button belongs to the panel, but its
        // picture is named under DoubleUp.
        File buttonDoubleUp = picture("DoubleUp", "doubleUp");
        File buttonCollect = picture("GameCore", "collect");
        // Member and file names differ here and in the next line, where the gears button uses
        // "exit". Search for the file name as well before a picture is replaced.
        File maskAutoPlay = picture("GameCore", "spin_pressed");
        File buttonGears = picture("GameCore", "exit");
        File rod = picture("GameCore", "rod");
        File buttonExitApp = picture("GameCore", "exitApp");
        File buttonMaxBet = picture("GameCore", "maxbet");
        File autoplayPrompt = picture("GameCore", "autoplay");
        File rankBadge = picture("GameCore", "triangle");
        /// The bare bar under the controls, which shows through where they are dimmed.
        File bar = picture("GameCore", "bar");
    } ui;

    struct : FileGroup {
        File downloadWindow = picture("ResourceLoader", "downloadWindow");
        File buttonCancel = picture("ResourceLoader", "buttonCancel");
        File p1 = picture("ResourceLoader", "p1");
        File p2 = picture("ResourceLoader", "p2");
        File p3 = picture("ResourceLoader", "p3");
        File p4 = picture("ResourceLoader", "p4");
        File p5 = picture("ResourceLoader", "p5");
        File p6 = picture("ResourceLoader", "p6");
        File p7 = picture("ResourceLoader", "p7");
        File p8 = picture("ResourceLoader", "p8");
        File p9 = picture("ResourceLoader", "p9");
    } resourceLoader;

    struct : FileGroup {
        File back = picture("DoubleUp", "symback");
        File backCard = picture("DoubleUp", "backcard");
        // The four aces share one numbering across the colours: red 1 and 2 are diamonds and
        // hearts, black 3 and 4 are clubs and spades.
        File diamondsAce = picture("DoubleUp", "redace1");
        File heartsAce = picture("DoubleUp", "redace2");
        File spadesAce = picture("DoubleUp", "blackace4");
        File clubsAce = picture("DoubleUp", "blackace3");
        File black = picture("DoubleUp", "black");
        File red = picture("DoubleUp", "red");
        File buttonNextWin = picture("DoubleUp", "next_win");
        File buttonTakeHalf = picture("DoubleUp", "take_half");
        File buttonTakeAll = picture("DoubleUp", "take_all");
        // The small symbols count the suits in another order than the aces above: spades 1, hearts
        // 2, diamonds 3, clubs 4. A number cannot be carried over from one set to the other.
        File symSpadesAce = picture("DoubleUp", "sym1");
        File symHeartsAce = picture("DoubleUp", "sym2");
        File symDiamondsAce = picture("DoubleUp", "sym3");
        File symClubsAce = picture("DoubleUp", "sym4");
        // Both glows name the same file, so a changed picture shows on the black and the red side
        // alike. allPictures() still lists it once.
        File glowBlack = picture("DoubleUp", "buttonglow");
        File glowRed = picture("DoubleUp", "buttonglow");
    } doubleUp;

    struct : FileGroup {
        File background = picture("SplashScreen", "startscreen");
        File buttonLocate = picture("SplashScreen", "buttonLocate");
        File buttonOptions = picture("SplashScreen", "buttonOptions");
        File buttonAbout = picture("SplashScreen", "buttonAbout");
        File buttonTournament = picture("SplashScreen", "buttonTournament");
        File buttonBuyCredits = picture("SplashScreen", "buttonBuyCredits");
        File buttonCollectGreen = picture("SplashScreen", "green_button");
        File buttonCollectRed = picture("SplashScreen", "red_button");
        File fadePatch = picture("SplashScreen", "startscreenFade");
        File splashTarnekh = picture("SplashScreen", "splash_tarnekh");
        File splashBravlet = picture("SplashScreen", "splash_bravlet");
        File splashChezzaro = picture("SplashScreen", "splash_chezzaro");
        File splashQuimbly = picture("SplashScreen", "splash_quimbly");
        File splashSablinor = picture("SplashScreen", "splash_sablinor");
        File splashVelmorra = picture("SplashScreen", "splash_velmorra");
        // The one splash picture that is named under a folder of its own, with another pattern
        // than its neighbours.
        File splashOstrevin = picture("Ostrevin", "Ostrevin_Splash_DL");
        File splashTazzuko = picture("SplashScreen", "splash_tazzuko");
    } splashScreen;

    struct : FileGroup {
        File buttonLeft = picture("HelpScreen", "buttonLeft");
        File buttonRight = picture("HelpScreen", "buttonRight");
        File orvaltlogo = picture("HelpScreen", "orvaltsmall");
        File s1 = picture("HelpScreen", "s1");
        File s2 = picture("HelpScreen", "s2");
        File s3 = picture("HelpScreen", "s3");
        File s4 = picture("HelpScreen", "s4");
        File s5 = picture("HelpScreen", "s5");
        File s6 = picture("HelpScreen", "s6");
    } helpScreen;

    struct : FileGroup {
        File logoCrate = picture("InfoScreen", "orvalt");
        File orvaltlogo = picture("InfoScreen", "orvaltsmall");
        File buttonHelp = picture("InfoScreen", "buttonHelp");
        File buttonContactUs = picture("InfoScreen", "buttonContactUs");
        File buttonEULA = picture("InfoScreen", "buttonEULA1");
        File buttonRedeemVoucher = picture("InfoScreen", "buttonRedeemVoucher");
    } infoScreen;

    struct : FileGroup {
        File background = picture("GeoLocate", "geoLocateScreen");
        File buttonOpenInMaps = picture("GeoLocate", "openInMaps");
    } geoLocate;

    struct : FileGroup {
        File buttonRed = picture("OptionScreen", "button_red");
        File buttonGreen = picture("OptionScreen", "button_green");
        File orvaltlogo = picture("OptionScreen", "orvaltsmall");
    } options;

    struct : FileGroup {
        File frameBuySpins = picture("PurchaseOffline", "frameBuySpins");
        File mask = picture("PurchaseOffline", "maskBuySpins");
        // The spelling is part of the file name, so it can change only together with the file.
        File coin = picture("PurchaseOffline", "coinSeperate");
        // Twelve frames in cells of 270 by 122. The numbers must fit the picture, since nothing
        // here reads them from it. The call to picture() inside the braces still notes the name in
        // the group's list.
        Sheet coinSprite{picture("PurchaseOffline", "coinSprite"), 270, 122, 12};
    } purchase;

    // Shares the folder of the purchase group, so a new file name must be unique across both.
    struct : FileGroup {
        File backdrop = picture("PurchaseOffline", "mystery_purchase02");
        File highlight = picture("PurchaseOffline", "mystery_purchase_button");
        File stamp = picture("PurchaseOffline", "stamp");
    } mysteryReveal;

    struct : FileGroup {
        File pyramid = picture("LoadScreen", "pyramid");
        File logo = picture("LoadScreen", "orvalt");
        File secondLogo = picture("LoadScreen", "plenor");
    } loadScreen;

    struct : FileGroup {
        File rocket = picture("ParticleSystem", "rocket");
        File stars = picture("ParticleSystem", "stars");
        File explosion = picture("ParticleSystem", "explosion");
        // Another file than the coin of the purchase group, which lies under PurchaseOffline.
        File coin = picture("ParticleSystem", "coin");
        File darkSmoke = picture("ParticleSystem", "smoke1_light_dark");
        File lightSmoke = picture("ParticleSystem", "smoke_whispery_bright");
        File fireballMedium = picture("ParticleSystem", "fireball_medium");
        File fireballBright = picture("ParticleSystem", "fireball_bright");
        File sparkWithTrail = picture("ParticleSystem", "spark_with_trail");
        File flare = picture("ParticleSystem", "flare");
        File fire = picture("ParticleSystem", "fire");
        File redSpark = picture("ParticleSystem", "red_spark");
        File electricSpark = picture("ParticleSystem", "electric_spark");
    } particles;

    struct : FileGroup {
        File cashOut = sound("GameCore", "cashout");
        File buttonClick = sound("GameCore", "buttonClick");
        File ringRing = sound("GameCore", "ringring");
        // The current stop sound is the file "dice"; the file called "reelstop1" belongs to
        // reelStopOld.
        File reelStop = sound("GameCore", "dice");
        File reelStopOld = sound("GameCore", "reelstop1");
        File scatterBurnDown = sound("GameCore", "ScatterBurnDown");
        File linebet = sound("GameCore", "linebet");
        /// A rising scale, one tone per win line.
        std::vector<File> winlines = numberedSounds("winline", 25);
        // The list counts from 0 and the files from 1: index 0 is "reelstart1" and index 4 is
        // "reelstart5". The same shift holds for the win lines, where index 24 is "winline25".
        std::vector<File> reelStart = numberedSounds("reelstart", 5);
        // Six files against the five of reelStart, so an index range made for one list does not
        // fit the other.
        std::vector<File> reelStart_new = numberedSounds("reelspin_new", 6);
        File splashScreenAmbientSound = sound("GameCore", "background");
    } audioPathGameUi;

    struct : FileGroup {
        File mysteryWin = sound("GameCore", "MysteryWin");
    } audioPath;

    struct : FileGroup {
        File slide = sound("DoubleUp", "Slide1");
        File win = sound("DoubleUp", "win");
        // The sound of a lost gamble is the file "half".
        File lost = sound("DoubleUp", "half");
        File ambient = sound("DoubleUp", "ambient");
    } audioPathDoubleUp;

    // Gathers sounds from two folders whose pictures belong to the particles and purchase groups.
    struct : FileGroup {
        File firework = sound("ParticleSystem", "explode");
        File coins = sound("PurchaseOffline", "coins_plenty1");
    } audioPathEffects;

    // Both ends are included, which makes nine overlays, "winx2" to "winx10". A wider range needs
    // a picture for each new number, because allPictures() lists them all and multiMap() does not
    // look whether the file exists.
    static constexpr int MIN_MULTIPLIER = 2;
    static constexpr int MAX_MULTIPLIER = 10;
    /// The overlay that marks a multiplied win. Throws for a multiplier that has none.
    static File multiMap(int multiplier);

private:
    std::vector<const FileGroup*> groups() const;
};

}  // namespace quenzy
