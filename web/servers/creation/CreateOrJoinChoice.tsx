import { Button } from '../../ui/buttons/Button';
import './serverForm.css';

export function CreateOrJoinChoice({ onCreateClick, onInviteClick }: { onCreateClick: () => void; onInviteClick: () => void }) {
  return (
    <div className="CreateOrJoinChoice">
      <p>Создайте свой сервер или подключайтесь к друзьям</p>
      <Button variant="outlined" size="xl" fullWidth onClick={onCreateClick}>
        Создать сервер
      </Button>
      <Button variant="outlined" size="xl" fullWidth onClick={onInviteClick}>
        У меня есть приглашение
      </Button>
    </div>
  );
}
