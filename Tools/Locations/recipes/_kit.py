"""What every recipe works with."""
from props._kit import *  # noqa: F401,F403
from props.clutter import carton, stock  # noqa: F401
from props.furniture import *  # noqa: F401,F403
from props.lamps import *  # noqa: F401,F403
from props.nature import *  # noqa: F401,F403
from props.shells import *  # noqa: F401,F403
from props.vehicles import *  # noqa: F401,F403
from workshop.recipe import location  # noqa: F401
