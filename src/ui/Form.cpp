// The main window's controls as designed, before either view moves them.
// Positions are form pixels at 96 dots per inch; the views scale the few
// sizes that follow the screen.
#include "ui/TForm2.h"

#include "ui/Artwork.h"
#include "ui/AsteriskMask.h"
#include "ui/CameraPanel.h"
#include "ui/contacts/TOKRightDlg1.h"
#include "ui/DrivePanel.h"
#include "ui/Picture.h"
#include "ui/platform/FormFaces.h"
#include "ui/SignInPanel.h"
#include "ui/StatusPanel.h"
#include "wire/link/ControllerVersion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace {

// Tahoma and Verdana, or the closest faces this desktop has.
QFont tahoma(int points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QFont verdana(int points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

template <typename W, typename... Args> W *place(QWidget *parent, const char *name, QRect bounds, Args &&...args)
{
    auto *widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(bounds);
    return widget;
}

// The robot list: sign-in uses whichever robot is selected, so a typed
// letter must not select another one by its name.
class RobotListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    void keyboardSearch(const QString &) override {}
};

// The robot list's rows are 18 pixels high, whatever the face. (A style sheet
// would say the same, but makes the whole style-sheet machinery at start.)
class EighteenPixelRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 18};
    }
};

QPushButton *button(QWidget *parent, const char *name, QRect bounds, const QString &caption,
                    const QString &hint = QString())
{
    auto *b = place<QPushButton>(parent, name, bounds, caption);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

Picture *picture(QWidget *parent, const char *name, QRect bounds, Picture::Artwork art)
{
    return place<Picture>(parent, name, bounds, std::move(art));
}

// A one-pixel separator, or a filled bar over the drive pad.
QFrame *shape(QWidget *parent, const char *name, QRect bounds, const QColor &colour)
{
    auto *frame = place<QFrame>(parent, name, bounds);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

QToolButton *speedButton(QWidget *parent, const char *name, int left, const QString &caption, const QString &hint)
{
    auto *b = place<QToolButton>(parent, name, QRect(left, 1, 22, 22));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

} // namespace

void TForm2::createControls()
{
    installFormFaces();
    setWindowTitle(QStringLiteral("QuorvelBot Lindmere Vindra"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(tahoma(9));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    setFixedSize(625, 381);

    signIn = std::make_unique<SignInPanel>(link, platform, robots, applicationFolder, client);
    createDriveArea(client);
    status = std::make_unique<StatusPanel>(link, client);
    createMenus();

    signIn->setTabOrder();
    drive->placeInTabOrder(signIn->optionsButton(), adminOptionButton);
}

SignInPanel::SignInPanel(RobotLink &link, const Platform &platform, RobotList &robots, const QString &applicationFolder,
                         QWidget *client)
    : link(link), platform(platform), robots(robots), contactList(robots.contactList), applicationFolder(applicationFolder),
      window(client->window())
{
    createSignInArea(client);
    connect(SignIn, &QPushButton::clicked, this, &SignInPanel::SignInClick);
    connectRobotListButtons();
}

SignInPanel::~SignInPanel() = default;

void SignInPanel::setTabOrder()
{
    QWidget::setTabOrder(ListBox1, addBotName);
    QWidget::setTabOrder(addBotName, delBot);
    QWidget::setTabOrder(delBot, UserName);
    QWidget::setTabOrder(UserName, PassWord);
    QWidget::setTabOrder(PassWord, SignIn);
    QWidget::setTabOrder(SignIn, CheckBox1);
    QWidget::setTabOrder(CheckBox1, helpButton);
}

QString SignInPanel::userName() const
{
    return UserName->text();
}

void SignInPanel::createSignInArea(QWidget *client)
{
    Image3 = picture(client, "Image3", {8, 10, 217, 101}, artwork::logo);
    Label1 = place<QLabel>(client, "Label1", {15, 111, 44, 14}, QStringLiteral("Version:"));
    revNo = place<QLabel>(client, "revNo", {59, 111, 18, 14}, ControllerVersion);
    revNo->setAutoFillBackground(true);

    ListBox1 = place<RobotListBox>(client, "ListBox1", {10, 131, 215, 99});
    ListBox1->setFont(tahoma(11));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new EighteenPixelRows(ListBox1));

    addBotName = button(client, "addBotName", {26, 236, 75, 25}, QStringLiteral("Add"),
                        QStringLiteral("Add new QuorvelBot to the list"));
    delBot = button(client, "delBot", {134, 236, 75, 25}, QStringLiteral("Delete"),
                    QStringLiteral("Delete selected Quorvelbot from list"));
    connect(delBot, &QPushButton::clicked, this, &SignInPanel::delBotClick);

    // face and echo first: each change lays the text out again
    UserName = place<QLineEdit>(client, "UserName", {10, 271, 105, 24});
    UserName->setFont(tahoma(10));
    UserName->setText(QStringLiteral("Username"));
    PassWord = place<QLineEdit>(client, "PassWord", {120, 271, 105, 24});
    PassWord->setFont(tahoma(10));
    maskWithAsterisks(PassWord);
    PassWord->setText(QStringLiteral("********"));
    for (QWidget *w : {static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(UserName),
                       static_cast<QWidget *>(PassWord)})
        w->installEventFilter(this);

    Label2 = place<QLabel>(client, "Label2", {23, 294, 74, 16}, QStringLiteral("Username"));
    Label2->setFont(verdana(10, true));
    Label3 = place<QLabel>(client, "Label3", {137, 294, 70, 16}, QStringLiteral("Password"));
    Label3->setFont(verdana(10, true));

    SignIn = button(client, "SignIn", {8, 315, 107, 27}, QStringLiteral("Sign In"), QStringLiteral("Press to sign in"));
    SignIn->setFont(tahoma(10));
    helpButton = button(client, "helpButton", {120, 315, 105, 27}, QStringLiteral("Options"),
                        QStringLiteral("Press for controller options"));
    helpButton->setFont(tahoma(10));

    CheckBox1 = place<QCheckBox>(client, "CheckBox1", {72, 347, 97, 16}, QStringLiteral("Remember Me"));
    connect(CheckBox1, &QCheckBox::toggled, this, &SignInPanel::CheckBox1Click);
}

void TForm2::createDriveArea(QWidget *client)
{
    Image2 = picture(client, "Image2", {445, 3, 163, 101}, artwork::logo);
    adminOptionButton = button(client, "adminOptionButton", {452, 133, 75, 28}, QStringLiteral("Options"),
                               QStringLiteral("Press for options"));
    drive = std::make_unique<DrivePanel>(platform, link, settings, client);
    camera = std::make_unique<CameraPanel>(link, client);
}

DrivePanel::DrivePanel(const Platform &platform, RobotLink &link, const ControllerSettings &settings, QWidget *client)
    : platform(platform), link(link), settings(settings), window(client->window())
{
    createDriveArea(client);
    connect(Image1, &Picture::pressed, this, &DrivePanel::PadMouseDown);
    connect(Image1, &Picture::moved, this, &DrivePanel::PadMouseMove);
    connect(Image1, &Picture::released, this, &DrivePanel::PadMouseUp);
    qApp->installEventFilter(this);
}

DrivePanel::~DrivePanel()
{
    qApp->removeEventFilter(this); // no more key events for it
}

void DrivePanel::keysActOn(CameraPanel *camera, StatusPanel *status)
{
    this->camera = camera;
    this->status = status;
}

void DrivePanel::placeInTabOrder(QWidget *before, QWidget *after)
{
    QWidget::setTabOrder(before, Disconnect);
    QWidget::setTabOrder(Disconnect, after);
}

void DrivePanel::createDriveArea(QWidget *client)
{
    Image1 = picture(client, "Image1", {5, 2, 220, 160}, artwork::drivePad);
    Image1->setCursor(Qt::CrossCursor);
    // moves without a button reach the pad too, so a drag whose release was
    // lost is noticed at the next move
    Image1->setMouseTracking(true);
    Image1->hide();
    Image4 = picture(client, "Image4", {340, 343, 20, 20}, artwork::padMarker);
    shLeft = shape(client, "shLeft", {5, 2, 109, 2}, Qt::white);
    shRight = shape(client, "shRight", {103, 2, 110, 2}, Qt::white);
    shBottom = shape(client, "shBottom", {9, 156, 220, 0}, Qt::black);
    Disconnect = button(client, "Disconnect", {533, 133, 75, 28}, QStringLiteral("End"),
                        QStringLiteral("Disconnect from active call"));
    connect(Disconnect, &QPushButton::clicked, this, &DrivePanel::DisconnectClick);
}

CameraPanel::CameraPanel(RobotLink &link, QWidget *client) : link(link), mTimer(new QTimer(this))
{
    mTimer->setInterval(2500);
    mTimer->setTimerType(Qt::PreciseTimer); // a memory button's hold is timed exactly
    createCameraPanel(client);
    connect(panBar, &QSlider::valueChanged, this, &CameraPanel::panBarChange);
    connect(tiltBar, &QSlider::valueChanged, this, &CameraPanel::tiltBarChange);
    connect(PanLeft, &QPushButton::clicked, this, &CameraPanel::PanLeftClick);
    connect(PanRight, &QPushButton::clicked, this, &CameraPanel::PanRightClick);
    connect(TiltUp, &QPushButton::clicked, this, &CameraPanel::TiltUpClick);
    connect(TiltDown, &QPushButton::clicked, this, &CameraPanel::TiltDownClick);
    connect(Center, &QPushButton::clicked, this, &CameraPanel::CenterClick);
    connect(mTimer, &QTimer::timeout, this, &CameraPanel::mTimerTimer);
    for (QPushButton *memory : {M1, M2, M3})
        memory->installEventFilter(this);
}

void CameraPanel::createCameraPanel(QWidget *client)
{
    Panel3 = place<QFrame>(client, "Panel3", {235, 3, 204, 160});
    Panel3->setFrameShape(QFrame::Box);
    // a panel hides what lies under it: the table-top view moves it over the
    // sign-in area's version line
    Panel3->setAutoFillBackground(true);
    panBar = place<QSlider>(Panel3, "panBar", {29, 14, 127, 25}, Qt::Horizontal);
    tiltBar = place<QSlider>(Panel3, "tiltBar", {12, 31, 26, 115}, Qt::Vertical);
    for (QSlider *bar : {panBar, tiltBar}) {
        bar->setRange(0, 90);
        bar->setValue(45);
        bar->setTickPosition(QSlider::NoTicks);
    }
    // 0 at the top end, and Up, Page Up and the wheel move the handle up
    tiltBar->setInvertedAppearance(true);
    tiltBar->setInvertedControls(true);
    TiltUp = button(Panel3, "TiltUp", {75, 53, 37, 25}, QStringLiteral("Up"));
    PanLeft = button(Panel3, "PanLeft", {38, 77, 35, 24}, QStringLiteral("Left"));
    Center = button(Panel3, "Center", {73, 77, 42, 25}, QStringLiteral("Center"));
    PanRight = button(Panel3, "PanRight", {114, 77, 33, 24}, QStringLiteral("Right"));
    TiltDown = button(Panel3, "TiltDown", {75, 101, 37, 25}, QStringLiteral("Down"));
    const QString memoryHint = QStringLiteral("Recall camera position, Hold for 3 seconds to save camera position");
    M1 = button(Panel3, "M1", {152, 42, 33, 25}, QStringLiteral("M1"), memoryHint);
    M2 = button(Panel3, "M2", {151, 77, 35, 25}, QStringLiteral("M2"), memoryHint);
    M3 = button(Panel3, "M3", {152, 109, 33, 25}, QStringLiteral("M3"), memoryHint);
}

StatusPanel::StatusPanel(RobotLink &link, QWidget *client) : link(link)
{
    createStatusBar(client);
    connect(headLightButton, &QToolButton::clicked, this, &StatusPanel::headLightButtonClick);
    connect(laserButton, &QToolButton::clicked, this, &StatusPanel::LaserButtonClick);
    connect(chargingButton, &QToolButton::clicked, this, &StatusPanel::CharginButtonClick);
}

void StatusPanel::createStatusBar(QWidget *client)
{
    Panel1 = place<QFrame>(client, "Panel1", {-2, 167, 625, 29});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette light = Panel1->palette();
    light.setColor(QPalette::Window, QColor(227, 227, 227));
    Panel1->setPalette(light);

    statusBarLabel = place<QLabel>(Panel1, "statusBarLabel", {3, 6, 330, 14});
    statusBarLabel->setFont(tahoma(8));
    Image5 = picture(Panel1, "Image5", {336, 2, 19, 18}, artwork::joystick);

    const QColor silver(192, 192, 192);
    Shape4 = shape(Panel1, "Shape4", {358, 2, 1, 20}, silver);
    Shape3 = shape(Panel1, "Shape3", {385, 2, 1, 20}, silver);
    Shape2 = shape(Panel1, "Shape2", {412, 2, 1, 20}, silver);
    Shape1 = shape(Panel1, "Shape1", {444, 1, 1, 20}, silver);
    seperator1 = shape(Panel1, "seperator1", {507, 2, 1, 20}, silver);
    separator2 = shape(Panel1, "separator2", {572, 2, 1, 20}, silver);

    chargingButton = speedButton(Panel1, "chargingButton", 361, QStringLiteral("C"),
                                 QStringLiteral("Enable/Disable remote charging of the head (user device)"));
    laserButton = speedButton(Panel1, "laserButton", 388, QStringLiteral("L"), QStringLiteral("Enable/Disable laser"));
    headLightButton = speedButton(Panel1, "headLightButton", 417, QStringLiteral("H"),
                                  QStringLiteral("Toggle Headlights (Lo/Med/Hi)"));

    connectionDelayLabel = place<QLabel>(Panel1, "connectionDelayLabel", {455, 4, 44, 14}, QStringLiteral("00.000s"));
    connectionDelayLabel->setToolTip(QStringLiteral("Roundtrip Connection Delay"));

    Panel2 = place<QFrame>(Panel1, "Panel2", {514, 2, 55, 19});
    for (int level = 0; level < int(batt.size()); ++level) {
        const QByteArray name = "batt" + QByteArray::number(level);
        batt[size_t(level)] = picture(Panel2, name.constData(), {6, 2, 45, 18},
                                      [level](QPainter &p, const QRectF &r) { artwork::battery(p, r, level); });
    }
    battCharging = picture(Panel2, "battCharging", {6, 2, 45, 18}, artwork::batteryCharging);
    battNotPresent = picture(Panel2, "battNotPresent", {6, 1, 45, 18}, artwork::batteryNotPresent);
    for (QWidget *w : Panel2->findChildren<Picture *>())
        w->hide();

    wifipanel = place<QFrame>(Panel1, "wifipanel", {576, 2, 31, 21});
    for (int bars = 0; bars < int(wifi.size()); ++bars) {
        const QByteArray name = "wifi" + QByteArray::number(bars);
        wifi[size_t(bars)] = picture(wifipanel, name.constData(), {8, 0, 24, 23},
                                     [bars](QPainter &p, const QRectF &r) { artwork::wireless(p, r, bars); });
        wifi[size_t(bars)]->hide();
    }
    wifiEth = picture(wifipanel, "wifiEth", {3, -2, 22, 22}, artwork::ethernet);
    wifiEth->hide();
}

void TForm2::createMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const char *item : {"Settings", "Help", "About"})
        PopupMenu1->addAction(QString::fromLatin1(item));
    connect(signIn->optionsButton(), &QPushButton::clicked, this, &TForm2::helpButtonClick);

    drivePopUp = new QMenu(this);
    drivePopUp->setObjectName(QStringLiteral("drivePopUp"));
    for (const char *item : {"Settings", "Change Password", "Help", "About"})
        drivePopUp->addAction(QString::fromLatin1(item));
    for (const char *item : {"High Resolution Picture", "Force Video"})
        drivePopUp->addAction(QString::fromLatin1(item))->setVisible(false);
    // over the button's top-left corner, measured from the window's outer
    // edge, 20 pixels lower (the sign-in view's menu: helpButtonClick)
    connect(adminOptionButton, &QPushButton::clicked, this,
            [this] { drivePopUp->popup(frameGeometry().topLeft() + adminOptionButton->pos() + QPoint(0, 20)); });
}
