/*
 * Shows the products as a table over the whole stage and reports the player's choice through the
 * actions. The constructor makes the nodes from back to front, then fades the group in while it
 * already takes touches. Choosing a row only calls onChoose and leaves the list open; the exit
 * button starts close(), which fades it out and calls onClosed at the end. Rendering and preparing
 * texts share one description of a row, so both use the same strings and styles.
 */
#include "Services/PurchaseOffline/ProductList.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Ui/TableView.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/PurchaseOffline/Products.hpp"

namespace quenzy {
namespace {

constexpr Millis FADE_TIME = 250ms;
constexpr Millis COIN_TURN_TIME = 500ms;
constexpr Vec2 COIN_CORNER{20, 460};
constexpr float FAINT_COIN_ALPHA = 0.25F;
/// Behind the spinning coin, whole between the table and the bottom edge.
constexpr Vec2 FAINT_COIN_CENTRE{155, 521};

constexpr float ROW_HEIGHT = 53;
// The height follows from the number of products, so the rows fill the area exactly, and a locked
// table still shows them all.
constexpr Rect TABLE_AREA{60, 110, 680, ROW_HEIGHT* PRODUCTS.size()};
constexpr std::array<Color, 2> ROW_SHADES{{{52, 50, 60}, {32, 30, 40}}};
constexpr float ROW_MARGIN = 20;
// The longest bonus text has to end short of the coin stacks that the frame draws beside the prices.
constexpr float PLUS_X = 270;
constexpr float BONUS_X = 302;

constexpr TextStyle HEAVY{Font::HelveticaBold, 26};
constexpr TextStyle LIGHT{Font::Helvetica, 22};
constexpr TextStyle SMALL_PRINT{Font::Helvetica, 15, {180, 180, 180}};

/// One text of a row, placed by its anchor.
struct RowText {
    // Only a view: the product's strings have to outlive it.
    std::string_view text;
    TextStyle style;
    Anchor anchor;
    Vec2 position;
};

std::vector<RowText> textsOf(const Product& product) {
    constexpr float MIDDLE = ROW_HEIGHT / 2;
    std::vector<RowText> texts{
        {product.title, HEAVY, Anchor::CENTRE_LEFT, {ROW_MARGIN, product.mystery ? MIDDLE - 9 : MIDDLE}}};
    if (product.mystery) {
        texts.push_back(
            {"Get 10,000 to 50,000 Credits!", SMALL_PRINT, Anchor::CENTRE_LEFT, {ROW_MARGIN, MIDDLE + 15}});
    }
    texts.push_back({"+", LIGHT, Anchor::CENTRE, {PLUS_X, MIDDLE}});
    texts.push_back({product.bonus, LIGHT, Anchor::CENTRE_LEFT, {BONUS_X, MIDDLE}});
    // Anchored on the right at 680 - 20 = 660, so prices of different lengths line up at their
    // ends.
    texts.push_back({product.price, HEAVY, Anchor::CENTRE_RIGHT, {TABLE_AREA.width - ROW_MARGIN, MIDDLE}});
    return texts;
}

void renderRow(int number, Group& row) {
    // The table counts rows from 1, the products from 0.
    for (const RowText& text : textsOf(PRODUCTS.at(number - 1))) {
        row.make<Text>(std::string(text.text), text.style)->place(text.anchor, text.position);
    }
}

}  // namespace

ProductList::ProductList(const GameCoreFiles& files, Actions actions)
    : actions_(std::move(actions)), purchaseDG_(Stage::root()->make<Group>()) {
    addBackdrop(files);
    addTable();
    // Made after the table, because the frame is drawn over the rows.
    purchaseDG_->make<Image>(files.purchase.frameBuySpins);
    exitListener_ = scope_.onTap(*purchaseDG_->make<Image>(files.ui.buttonExitApp), [this](const Tap&) {
        close();
        return true;
    });
    addSpinningCoin(files);
    // Keys other than the volume keys go no further than this list while it is open.
    scope_.onKey([](Key key) { return !isVolumeKey(key); });

    Stage::expandToFullScreen(*purchaseDG_);
    purchaseDG_->setAlpha(0);
    // It takes the touches from its first moment, before it can be seen.
    purchaseDG_->setHitTestable(true);
    // Kept so that close() can stop it.
    fade_ = scope_.tween(purchaseDG_, {.alpha = 1}, FADE_TIME, Easing::InExpo);
}

// Has to go through textsOf() like the rows do, since a text prepared in another style would be of
// no use to them.
void ProductList::prepareTexts() {
    for (const Product& product : PRODUCTS) {
        for (const RowText& text : textsOf(product)) {
            Text::prepare(text.text, text.style);
        }
    }
}

void ProductList::addBackdrop(const GameCoreFiles& files) {
    // The black area covers the stage and keeps touches from what lies beneath.
    scope_.blockInput(*purchaseDG_->make<Rectangle>(Stage::AREA, BLACK));
    const auto coin = purchaseDG_->make<Image>(files.purchase.coin);
    coin->place(Anchor::CENTRE, FAINT_COIN_CENTRE);
    coin->setAlpha(FAINT_COIN_ALPHA);
}

void ProductList::addTable() {
    const auto touchRow = [this](int number, TableView::RowPhase phase) {
        // The other phases of a touch are ignored, so one press reports one choice.
        if (phase == TableView::RowPhase::release) {
            actions_.onChoose(PRODUCTS.at(number - 1));
        }
    };
    const auto table = purchaseDG_->make<TableView>(TableView::Options{.area = TABLE_AREA,
                                                                       .rowHeight = ROW_HEIGHT,
                                                                       .isLocked = true,
                                                                       .onRowRender = renderRow,
                                                                       .onRowTouch = touchRow});
    // One row for each product, which keeps the row numbers valid for PRODUCTS. The shades
    // alternate: rows 0 and 2 get the first, row 1 the second.
    for (std::size_t row = 0; row < PRODUCTS.size(); ++row) {
        table->insertRow(ROW_SHADES.at(row % ROW_SHADES.size()));
    }
}

void ProductList::addSpinningCoin(const GameCoreFiles& files) {
    const GameCoreFiles::Sheet& coin = files.purchase.coinSprite;
    const SpriteSheet sheet{coin.image,
                            {static_cast<float>(coin.cellWidth), static_cast<float>(coin.cellHeight)},
                            coin.frameCount};
    const FrameSequence turning{.name = "coinAnimation", .timePerPass = COIN_TURN_TIME};
    // The sprite turns without further calls; the group it belongs to keeps it.
    purchaseDG_->make<Sprite>(sheet, std::vector{turning}, COIN_CORNER)->play();
}

void ProductList::close() {
    // Cancelled first, so that a second tap during the fade cannot close the list again and report
    // it twice.
    exitListener_.cancel();
    actions_.onClosing();
    // A tap can come while the list is still fading in, and both tweens would then pull at the
    // same alpha.
    fade_.cancel();
    scope_.tween(purchaseDG_, {.alpha = 0}, FADE_TIME, Easing::InExpo).then(actions_.onClosed);
}

}  // namespace quenzy
