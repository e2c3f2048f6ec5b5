"""Findable things from the model library."""
from ._kit import *

# thing, library model, size in metres, pose, turns about x y z, themes
TABLE = '''
butter butter .17 stand 0 0 0 kitchen food
rocking_horse caballito .36 stand 0 0 0 toy
coffee_cup caffe_final .14 stand 0 0 0 office
toy_plane cartoon_biplane .24 stand 0 0 -35 toy
scissors cissors_swap .2 hang 0 0 0 desk
comb comb .18 lean 0 0 0 dressing
deer_figurine deer .26 stand 0 0 70 home
puzzle housePuzzle .17 lean 0 0 0 toy
baby_bottle mamadeira .2 stand 0 0 0 lab
teddy_bear teddyBear .3 stand 0 0 0 toy
marker textMarker .15 lie 0 0 0 desk
guitar electricGuitar .8 stand 0 0 0 music stage
basketball basketball .23 stand 0 0 0 sport
umbrella umbrellaFolded .6 hang -90 0 0 lodging
slippers slippers .28 stand 0 0 0 home seat
bread bread .26 stand 0 0 0 food kitchen wild
playing_cards cardGame .22 lean 0 0 0 police
hen chicken .34 stand 0 0 60 animal
briefcase briefcase .4 stand 0 0 0 office
cactus cactus .24 stand 0 0 0 potting
handbag handbag .3 stand 0 0 0 wear seat
orchid orchids .42 stand 0 0 0 home
boots bootie .28 stand 0 0 60 wear
cupcake cupcake .13 stand 0 0 0 food stage
hot_dog hotDog .21 stand 30 0 0 food
backpack backpack .4 stand 0 0 0 wild
kettle boiler .22 stand 0 0 0 kitchen
toy_car carrito-de-madera .26 stand 0 0 60 toy
gift gift .2 stand 0 0 0 toy
blender kitchenblender .36 stand 0 0 0 kitchen
knife kitchenKnife .3 lie 0 0 0 kitchen
cooking_pot largePan .28 stand 0 0 0 kitchen
lipstick lipStick .12 stand 0 0 0 dressing
football ballonFoot .22 stand 0 0 0 sport
snowman bonecoDeNeve .24 stand 0 0 0 toy
chessboard chessboard .34 stand 0 0 0 antique
kitchen_scales kitchenScale .24 stand 0 0 0 kitchen
cocktail_glass cocktailGlass .17 stand 0 0 0 stage
hamburger hamburger .14 stand 0 0 0 food street
horse horse .28 stand 0 0 70 toy
table_tennis_bat tableTennisBat .26 hang 0 0 0 sport
toy_train toyTrain .32 stand 0 0 0 toy
tulips tulips .38 stand 0 0 0 garden
xylophone xylophone .34 stand 0 0 0 toy
spray_bottle spray-bottle .26 stand 0 0 0 potting
flashlight flashlight .22 stand 0 0 70 camp
stapler stapler .17 stand 0 0 70 desk
jug old_jar .25 stand 0 0 0 kitchen
vase jar .32 stand 0 0 0 antique
hairbrush com_bath2_cepillo .22 lean 0 0 0 dressing
teapot teapot .22 stand 0 0 0 kitchen
sneakers sneakers .28 stand 0 0 40 sport
high_heels woman_shoes .25 stand 0 0 60 wear
dartboard dart_game .4 wall -90 0 0 sport
dustpan shovel .36 stand 0 0 50 tool
basket shopping-basket .34 stand 0 0 0 potting
bonsai bonsai-tree .34 stand 0 0 0 garden
doll doll .24 stand 0 0 0 toy
rabbit rabbit .28 stand 0 0 60 animal wild
roast_chicken roasted-chicken .28 stand 0 0 0 food
baseball_cap casquette .26 stand 0 0 50 sport seat
straw_hat chapeau .34 stand 0 0 0 beach garden seat
sock chaussette .26 lie 0 0 0 wear seat
wristwatch montre-with-pose .12 stand 0 0 0 jeweller
saw scie-egoine .5 hang 0 0 0 tool
sticky_tape rouleau-de-ruban-adhesif .13 stand 0 0 0 motor
traffic_cone cone .42 stand 0 0 0 street
hammer marteau .32 hang 0 0 0 tool
screwdriver tournevis .25 hang 0 0 0 tool
toaster toaster .26 stand 0 0 0 kitchen
salad bowlWithSalad .22 stand 0 0 0 food
coat_hanger clothes-hanger .38 hang -90 0 0 wear
paper_cup coffee_cup .15 stand 0 0 0 street
fan tableFan .36 stand 0 0 0 office lab
grinder meuleuse-electrique .42 stand 0 0 60 clue
bolt_cutter pince-coupante .6 hang 0 0 0 clue
steak steak .26 stand 0 0 0 clue
'''

for name, source, size, pose, x, y, z, *themes in map(str.split, TABLE.strip().splitlines()):
    findable(' '.join(themes), float(size), pose, name)(
        lambda source=source, turns=(x, y, z): model(source).rot(*map(float, turns))
    )
findable('home', 0.3, 'stand', 'radio')(
    # without the maker's name raised on its front: the one part that lies flat there and is under a centimetre tall
    lambda: Shape([p for p in model('radio').parts if np.ptp(p.points[:, 1]) > 0.005 or np.ptp(p.points[:, 2]) > 0.01])
)
findable('kitchen', 0.36, 'hang', 'ladle')(lambda: model('kitchen_tool2').paint(COPPER))
findable('kitchen', 0.36, 'hang', 'spatula')(lambda: model('kitchen_tool3').paint(SILVER))

families(
    '''
coffee_cup paper_cup beer_mug crockery coffee-mug cup trophy enamel_mug
coffee_pot teapot kettle jug watering_can oil_can
rocking_horse horse chess_knight
chessboard chess_knight
cooking_pot pans frying_pan
vase urn tulips
straw_hat top_hat baseball_cap sailor_cap driver_cap peaked_cap
boots sneakers high_heels clown_shoes rubber_boot
briefcase handbag suitcase luggage satchel veterinary_case black_suitcase first_aid_kit
sunglasses glasses driving_glasses
football basketball balls
camera security_camera
wristwatch pocket_watch compass watch_movement stopwatch
alarm_clock wall_clock grandfather_clock carriage_clock
key keys car_key master_keys room_key
bottles wine_bottle whiskey vial perfume
books red_book green_book ledgers catalog hymn_book notebook
volumes ledgers
envelope black_envelope post
newspaper magazine newsprint
photograph framed_photograph snapshots
painting portrait angel_painting ferry_painting icon_panel
map mine_plan wall_map
candle candles candelabra votive_candles
lantern storm_lantern grave_lantern oil_lamp
hammer gavel mallet
knife dagger letter_opener palette_knife pocket_knife
scales kitchen_scales
shovel trowel dustpan hand_fork sand_spade
bell desk_bell
casket button_box blue_box
roses pink_flowers rose
jacket work_jacket tweed_jacket clown_coat orange_coat grey_coat doctor_coat clothes hanging-clothes1 hanging-clothes2
coat_hanger clothes hanging-clothes1 hanging-clothes2
telephone smartphone pay_phone
cassette video_tape tape_player
mirror hand_mirror
hand_mirror magnifying_glass
cigarettes cigarette_butt
basket shopping-basket
bucket buckets ice_bucket
rope rope_coil
chain chains
playing_cards tarot_cards
rubber_stamp wax_seal
tyre_iron crowbar
receipt invoice parking_ticket
conductor_baton magic_wand
pencil marker pencil_cup brush_jar
chain padlock
valve ship_wheel gear steering_wheel
fish fishes
apple produce
carrot produce
pumpkin produce
flask glassware
light_bulb bare_bulb
teddy_bear toys
fan ceilingFan hand_fan
ring_with_gem ring_box
crown tiara
pills pill_bottle pill_case
paintbrush makeup_brush brush_jar
ball_of_yarn twine
powder_compact powder_puff
notepad notebook
tablecloth folded_towels
calculator tv_remote
drumsticks conductor_baton
crockery tin_plate
glove glove_box
'''
)
